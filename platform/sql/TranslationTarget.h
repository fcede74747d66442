#pragma once

#include <string>
#include <string_view>

namespace sql {

// How the translator writes the few things the engines spell differently. Names
// reach it as the original engine sees them: unquoted ones upper-cased.
class TranslationTarget {
public:
    virtual ~TranslationTarget() = default;

    // An unquoted word (name or keyword) as written in the statement.
    virtual std::string word(std::string_view written) const = 0;
    // A quoted name token, quotes included.
    virtual std::string quotedName(std::string_view written) const = 0;
    // A qualified routine ("ZELTA.PKG_ZELTA.GET_EMPRESA"), ready to be called.
    virtual std::string routine(const std::string& qualifiedName) const = 0;
    // `sequence`.NEXTVAL or .CURRVAL; `pseudoColumn` is "NEXTVAL" or "CURRVAL".
    virtual std::string sequenceValue(const std::string& pseudoColumn, const std::string& sequence) const = 0;
    // A session-private table (see PrivateTables.h), in the connection's own temp schema.
    virtual std::string privateTable(const std::string& name) const = 0;
    virtual std::string sysdate() const = 0;
    virtual std::string user() const = 0;
    // Whether date + number computes days; where dates are text it would compute nonsense.
    virtual bool hasDateArithmetic() const = 0;
    // `a || b || c` becomes concatOpen() + "a, b, c" + concatClose(): NULL as empty, empty as NULL.
    virtual std::string concatOpen() const = 0;
    virtual std::string concatClose() const = 0;
};

// The embedded engine, whose functions (CONCAT, SYSDATE, NEXTVAL, the routines) the driver installs.
const TranslationTarget& sqliteTarget();
// A PostgreSQL server with orafce's `oracle` schema first in the search path.
const TranslationTarget& postgresTarget();

} // namespace sql
