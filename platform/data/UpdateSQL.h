#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Variant.h"

namespace sql {
class Connection;
}

namespace data {

enum class UpdateKind { Modify, Insert, Delete };

// The three statements that write a query's cached changes. In each, ":FIELD"
// binds the field's current value and ":OLD_FIELD" the value the row was read with.
// A fourth, optional one reads a row as it is stored now and locks it until the
// transaction ends (SELECT ... FOR UPDATE, by :OLD_ key), so a save can make sure
// nobody changed the row since it was read; a fifth, optional one makes saves that
// would meet take turns (LOCK TABLE ... IN EXCLUSIVE MODE): both run first in a
// save (Query::lockForSave).
class UpdateSQL {
public:
    const std::vector<std::string>& sql(UpdateKind kind) const { return lines_[index(kind)]; }
    void setSql(UpdateKind kind, std::vector<std::string> lines) { lines_[index(kind)] = std::move(lines); }
    // The lines joined, each followed by a line break.
    std::string sqlText(UpdateKind kind) const;
    void setSqlText(UpdateKind kind, std::string_view text);

    const std::string& lockSqlText() const { return lockText_; }
    void setLockSqlText(std::string text) { lockText_ = std::move(text); }
    const std::string& turnSqlText() const { return turnText_; }
    void setTurnSqlText(std::string text) { turnText_ = std::move(text); }

    // Looks up the value for one parameter name (without ':'); nullptr when no
    // field has that name.
    using ValueLookup = std::function<const Variant*(std::string_view name)>;

    // Runs the statement of `kind` and returns the rows it touched. Throws
    // data::Error when the statement is empty or names an unknown field.
    long long execute(sql::Connection& connection, UpdateKind kind, const ValueLookup& valueOf) const;

private:
    static std::size_t index(UpdateKind kind) { return static_cast<std::size_t>(kind); }

    std::vector<std::string> lines_[3];
    std::string lockText_;
    std::string turnText_;
};

} // namespace data
