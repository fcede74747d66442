#include "platform/sql/Lexer.h"
#include "platform/sql/TranslationTarget.h"

namespace sql {

namespace {

std::string quoted(std::string_view name)
{
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

class SqliteTarget final : public TranslationTarget {
public:
    // SQLite does not take '#' or '$' in a bare name, so such names travel quoted.
    std::string word(std::string_view written) const override
    {
        const std::string upper = upperAscii(written);
        return upper.find_first_of("#$") == std::string::npos ? upper : quoted(upper);
    }
    std::string quotedName(std::string_view written) const override { return std::string(written); }
    std::string routine(const std::string& qualifiedName) const override { return quoted(qualifiedName); }
    std::string sequenceValue(const std::string& pseudoColumn, const std::string& sequence) const override
    {
        std::string literal = "'";
        for (char c : sequence) literal += c == '\'' ? std::string("''") : std::string(1, c);
        return pseudoColumn + "(" + literal + "')";
    }
    std::string privateTable(const std::string& name) const override { return "temp." + quoted(name); }
    std::string sysdate() const override { return "SYSDATE()"; }
    std::string user() const override { return "USER()"; }
    bool hasDateArithmetic() const override { return false; }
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
