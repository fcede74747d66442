#pragma once

#include "platform/report/RowSource.h"

namespace data {
class Query;
}

namespace report {

// A query as the rows of a report. The query must be open; printing moves its cursor.
class QueryRows : public RowSource {
public:
    explicit QueryRows(data::Query& query) : query_(query) {}

    void first() override;
    bool eof() const override;
    void next() override;
    // Throws data::Error when the query has no such field.
    QString displayText(const QString& field) const override;

private:
    data::Query& query_;
};

} // namespace report
