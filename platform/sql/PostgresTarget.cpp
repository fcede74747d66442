#include "platform/sql/Lexer.h"
#include "platform/sql/Nls.h"
#include "platform/sql/Quoting.h"
#include "platform/sql/TranslationTarget.h"

#include <algorithm>
#include <cctype>

namespace sql {

namespace {

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The original engine folds unquoted names to upper case, the server to lower
// case: a name all in capitals there is the same name all in small letters here,
// so tables, columns and orafce's functions are found under their usual names.
std::string serverName(std::string_view upperName)
{
    const std::string lower = lowerAscii(upperName);
    const bool bare = !lower.empty() && !std::isdigit(static_cast<unsigned char>(lower.front()))
        && std::all_of(lower.begin(), lower.end(), [](unsigned char c) { return std::islower(c) || std::isdigit(c) || c == '_' || c >= 0x80; });
    return bare ? lower : doubleQuoted(lower);
}

class PostgresTarget final : public TranslationTarget {
public:
    // The original's column types without a namesake here (orafce brings VARCHAR2 and DATE).
    std::string word(std::string_view written) const override
    {
        const std::string upper = upperAscii(written);
        if (upper == "NUMBER") return "NUMERIC";
        if (upper == "BLOB") return "BYTEA";
        if (upper == "CLOB") return "TEXT";
        return written.find_first_of("#$") == std::string_view::npos ? std::string(written) : serverName(written);
    }

    // "Código" stays as written; "ZELTA_MAT" is the name the server knows as zelta_mat.
    std::string quotedName(std::string_view written) const override
    {
        const std::string name = unquoted(written);
        const bool hasSmallLetters = std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); });
        return hasSmallLetters ? std::string(written) : serverName(name);
    }

    // SCHEMA.PACKAGE.ROUTINE is the function "package.routine" of the schema: the
    // server has no packages, and the dotted name keeps the package's routines together.
    std::string routine(const std::string& qualifiedName) const override
    {
        const std::size_t first = qualifiedName.find('.');
        if (first == std::string::npos) return serverName(qualifiedName);
        const std::string schema = serverName(qualifiedName.substr(0, first));
        const std::string rest = qualifiedName.substr(first + 1);
        if (rest.find('.') == std::string::npos) return schema + "." + serverName(rest);
        return schema + "." + doubleQuoted(lowerAscii(rest));
    }

    std::string sequenceValue(const std::string& pseudoColumn, const std::string& sequence) const override
    {
        return lowerAscii(pseudoColumn) + "(" + singleQuoted(lowerAscii(sequence)) + ")";
    }

    std::string privateTable(const std::string& name) const override { return "pg_temp." + serverName(name); }

    // The server's clock plus the suite's offset, a setting of the database or the session.
    std::string sysdate() const override
    {
        return "CAST(LOCALTIMESTAMP(0) + CAST(COALESCE(NULLIF(current_setting('zelta.clock_offset_minutes', true), ''), "
               "'0') AS integer) * INTERVAL '1 minute' AS oracle.date)";
    }

    // The login, also after SET ROLE, as the original engine's USER gives it.
    // In the database's own collation (a name's is "C"), so a comparison with a user
    // column can use that column's index.
    std::string user() const override { return "(UPPER(SESSION_USER) COLLATE \"default\")"; }
    // A row's place in its table, good for as long as the row is not written again.
    std::string rowId(const std::string& qualifier) const override { return "CAST(" + qualifier + "ctid AS TEXT)"; }
    bool textOperationsReadAnyValue() const override { return false; }
    bool needsSubqueryAlias() const override { return true; }
    bool locksRows() const override { return true; }

    // The server divides integers as integers, keeps every digit of a sum, a product or
    // a quotient, and adds to orafce's dates (timestamps) whole days only on the left: the
    // dialect's functions compute as the original does, by the operands' types. A text
    // literal or a bound value is typed as text, so it is read as a number rather than
    // taken for an integer (a bound 2.5 beside a 7), and a bound date less a date is days.
    Operation arithmetic(const Arithmetic& a) const override
    {
        const char* name = a.op == '+'   ? "dialect.add("
                         : a.op == '-' ? "dialect.subtract("
                         : a.op == '*' ? "dialect.multiply("
                                       : "dialect.divide(";
        const bool leftText = a.left == ValueKind::Text || a.leftBound;
        const bool rightText = a.right == ValueKind::Text || a.rightBound;
        return {std::string(name) + (leftText ? "CAST(" : ""),
                std::string(leftText ? " AS TEXT)" : "") + "," + (rightText ? "CAST(" : ""),
                std::string(rightText ? " AS TEXT)" : "") + ")"};
    }
    // The server would write ISO text; the session's format is a setting of the session.
    std::string dateMaskWhereNoneIsGiven() const override
    {
        return "dialect.setting('date_format', " + singleQuoted(Nls{}.dateFormat) + ")";
    }
    // The dialect's own where orafce's and the server's answer otherwise (PostgresDialect.sql).
    // NVL(NULL, x) is COALESCE, where the NULL takes x's type (the dialect's NVL would read
    // a NULL of no type as text).
    std::string function(std::string_view written, Call call) const override
    {
        static constexpr std::string_view kOwn[] = {"TO_CHAR", "TO_DATE", "TO_NUMBER", "SUBSTR", "INSTR",
                                                    "UPPER",   "LOWER",   "TRUNC",     "ROUND"};
        const std::string upper = upperAscii(written);
        if (std::find(std::begin(kOwn), std::end(kOwn), upper) != std::end(kOwn)) return "dialect." + lowerAscii(upper);
        if (upper == "NVL" && call.arguments != 2) return "dialect.nvl_with_wrong_arguments";
        if (upper == "NVL") return call.firstIsNull ? "COALESCE" : "dialect.nvl";
        return word(written);
    }
    bool textFunctionsGiveEmptyText() const override { return true; }
    // A CASE over the dialect's match, which compares as the first search value's type
    // (inside dialect.decode, which names the column DECODE).
    std::string decode(const std::vector<std::string>& a) const override
    {
        if (a.size() < 3) return {};
        std::string out = "dialect.decode(CASE";
        for (std::size_t i = 1; i + 1 < a.size(); i += 2)
            out += " WHEN dialect.decode_match(" + a[0] + ", " + a[i] + ") THEN " + a[i + 1];
        if (a.size() % 2 == 0) out += " ELSE " + a.back();
        return out + " END)";
    }
    std::string wideInteger(std::string_view digits) const override { return std::string(digits); }
    std::string concatOpen() const override { return "NULLIF(CONCAT("; }
    std::string concatClose() const override { return "), '')"; }
};

} // namespace

const TranslationTarget& postgresTarget()
{
    static const PostgresTarget target;
    return target;
}

} // namespace sql
