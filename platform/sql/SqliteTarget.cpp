#include "platform/sql/Lexer.h"
#include "platform/sql/Quoting.h"
#include "platform/sql/TranslationTarget.h"

namespace sql {

namespace {

class SqliteTarget final : public TranslationTarget {
public:
    // SQLite does not take '#' or '$' in a bare name, so such names travel quoted.
    std::string word(std::string_view written) const override
    {
        const std::string upper = upperAscii(written);
        return upper.find_first_of("#$") == std::string::npos ? upper : doubleQuoted(upper);
    }
    std::string quotedName(std::string_view written) const override { return std::string(written); }
    std::string routine(const std::string& qualifiedName) const override { return doubleQuoted(qualifiedName); }
    std::string sequenceValue(const std::string& pseudoColumn, const std::string& sequence) const override
    {
        return pseudoColumn + "(" + singleQuoted(sequence) + ")";
    }
    std::string privateTable(const std::string& name) const override { return "temp." + doubleQuoted(name); }
    std::string sysdate() const override { return "SYSDATE()"; }
    std::string user() const override { return "USER()"; }
    std::string rowId(const std::string& qualifier) const override { return qualifier + "ROWID"; }
    bool textOperationsReadAnyValue() const override { return true; }
    bool needsSubqueryAlias() const override { return false; }
    bool locksRows() const override { return false; } // BEGIN IMMEDIATE holds the whole database
    // The engine's operators know no dates (they are text here), read any text as a
    // number, divide integers as integers and keep binary noise (0.1 + 0.2): the
    // original engine's operators are installed as functions.
    Operation arithmetic(const Arithmetic& a) const override
    {
        switch (a.op) {
        case '+': return {"ORA_ADD(", ",", ")"};
        case '-': return {"ORA_SUB(", ",", ")"};
        case '*': return {"ORA_MUL(", ",", ")"};
        default: return {"ORA_DIV(", ",", ")"};
        }
    }
    std::string dateMaskWhereNoneIsGiven() const override { return {}; }
    // The original engine's functions are installed under their own names.
    std::string function(std::string_view written, Call) const override { return word(written); }
    bool textFunctionsGiveEmptyText() const override { return false; }
    std::string decode(const std::vector<std::string>&) const override { return {}; }
    // As text it keeps its digits, which the number functions read exactly; as a
    // literal the engine would make it an inexact REAL.
    std::string wideInteger(std::string_view digits) const override { return singleQuoted(digits); }
    std::string concatOpen() const override { return "CONCAT("; }
    std::string concatClose() const override { return ")"; }
};

} // namespace

const TranslationTarget& sqliteTarget()
{
    static const SqliteTarget target;
    return target;
}

} // namespace sql
