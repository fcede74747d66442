#pragma once

#include "platform/report/RowSource.h"

#include <QMap>
#include <QString>

#include <vector>

// Rows held in memory, for layouts whose data does not matter beyond its text.
class Rows : public report::RowSource {
public:
    using Row = QMap<QString, QString>;

    explicit Rows(std::vector<Row> rows) : rows_(std::move(rows)) {}

    // Rows whose field `field` reads "1", "2", ... "count".
    static std::vector<Row> numbered(const QString& field, int count)
    {
        std::vector<Row> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({{field, QString::number(i)}});
        return rows;
    }

    void first() override { current_ = 0; }
    bool eof() const override { return current_ >= rows_.size(); }
    void next() override { ++current_; }
    QString displayText(const QString& field) const override { return rows_.at(current_).value(field); }

private:
    std::vector<Row> rows_;
    std::size_t current_ = 0;
};
