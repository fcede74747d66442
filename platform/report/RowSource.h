#pragma once

#include <QString>

namespace report {

// The rows a report prints its detail band over, walked forward once per layout.
// A data set is adapted to it by one small class (see QueryRows).
class RowSource {
public:
    virtual ~RowSource() = default;

    virtual void first() = 0;
    virtual bool eof() const = 0;
    virtual void next() = 0;
    // The field's value of the current row as the data set shows it (its display format).
    virtual QString displayText(const QString& field) const = 0;
};

} // namespace report
