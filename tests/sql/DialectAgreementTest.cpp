#include "TestDatabase.h"

#include "platform/sql/Error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

// Random expressions of the dialect, built from its functions, masks, literals and
// bound values, run on both engines: each gives the same answer on both, or both
// refuse it.
// The seed is fixed so that a failure repeats; ZELTA_DIALECT_SEED and
// ZELTA_DIALECT_CASES explore further.
//
// Differences left out on purpose, where the engines keep their values otherwise:
// the embedded engine reads every argument of DECODE, so one that cannot be computed
// fails there even where the server (as the original) never reaches it; the server
// folds an operation with a NULL constant to NULL before computing the other operand;
// the embedded engine computes with integers wider than 64 bits as doubles, and its
// || rewrites a text that reads as an ISO date in the session's date format. So the
// arguments of DECODE and the operands of + - * / here can always be computed, wide
// integers are only read and written, and no text is an ISO date. Where the operands
// must be computable a bound number is left out too: among DECODE's results the server
// gives it the type of an integer beside it.
namespace {

class Expressions {
public:
    explicit Expressions(unsigned seed) : random_(seed) {}

    // An expression whose answer is text: a number or a date written as text.
    std::string next()
    {
        switch (pick(4)) {
        case 0: return "to_char(" + number(3) + ")";
        case 1: return "to_char(" + date(3) + ", 'YYYY-MM-DD HH24:MI:SS')";
        case 2: return text(3);
        default: return wideNumber();
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <std::size_t N>
    std::string one(const char* const (&choices)[N])
    {
        return choices[pick(static_cast<int>(N))];
    }
    std::string small(int from, int to) { return std::to_string(from + pick(to - from + 1)); }

    std::string number(int depth)
    {
        // Exact in binary: the embedded engine computes with doubles cut to 15 digits, so
        // a decimal such as 1234.5678 may leave a different last digit than the server's
        // exact decimals after a subtraction that cancels most of them.
        static const char* const literals[] = {"0", "1", "-3", "2.5", "0.125", "1234.75", "-0.5", "99", "7", ":n"};
        static const char* const operators[] = {"+", "-", "*"};
        if (depth == 0 || pick(4) == 0) return computable_ ? literals[pick(9)] : one(literals); // not :n
        const int d = depth - 1;
        switch (pick(12)) {
        case 11: return computable([&] { return ":n " + one(operators) + " " + number(d); }); // a bound 2.5
        case 0: return computable([&] { return number(d) + " + " + number(d); });
        case 1: return computable([&] { return number(d) + " - " + number(d); });
        case 2: return computable([&] { return number(d) + " * " + number(d); });
        case 3: return computable([&] { return "(" + number(d) + ") / " + literals[1 + pick(8)]; }); // not 0
        case 4: return "round(" + number(d) + (pick(2) ? ", " + small(-2, 3) : "") + ")";
        case 5: return "trunc(" + number(d) + (pick(2) ? ", " + small(-2, 3) : "") + ")";
        case 6: return "to_number(" + numericText() + ")";
        case 7: return "instr(" + text(d) + ", " + text(0) + (pick(2) ? ", " + small(-3, 4) + ", " + small(1, 2) : "") + ")";
        case 8: return "nvl(" + number(d) + ", " + number(d) + ")";
        case 9: return computable([&] {
            return "decode(" + number(d) + ", " + number(0) + ", " + number(d) + ", " + number(0) + ", " + number(d)
                + (pick(2) ? ", " + number(d) : "") + ")";
        });
        default: return computable([&] { return "(" + date(d) + " - " + date(d) + ")"; });
        }
    }

    // Integers wider than 64 bits keep every digit where they are read and written;
    // the embedded engine computes with them as doubles (15 digits), the server exactly.
    std::string wideNumber()
    {
        static const char* const wide[] = {"'12345678901234567890'", "'-98765432109876543210'"};
        static const char* const masks[] = {"", ", 'FM99999999999999999999'", ", '99999999999999999999'", ", '999'"};
        return "to_char(to_number(" + one(wide) + ")" + one(masks) + ")";
    }

    std::string numericText()
    {
        static const char* const numbers[] = {"'42'", "' 3.5 '", "'-0.25'", "'1e3'", "'abc'", "'1.2.3'", "''"};
        static const char* const masked[] = {"'1,234.5', '9,999.9'", "'1,234.5', '9G999D9'", "'$1,234.50', '$9,999.99'",
                                             "'12345', '999'", "'1.234,56', '9G999D99'", "'-12', '999'"};
        if (computable_) return pick(2) ? "'42'" : "'1,234.5', '9,999.9'";
        return pick(2) ? one(numbers) : one(masked);
    }

    std::string text(int depth)
    {
        static const char* const literals[] = {"'abc'", "'Ação'", "'a b'", "''", "null", "'x'", "'12'", "'straße'",
                                               "'CO'", "'abcabc'", ":t", ":codigo"};
        static const char* const numberMasks[] = {"'09'", "'999'", "'9,999.00'", "'FM990.99'", "'990.99'",
                                                  "'$9,999.99'", "'FM9G999D00'", "'999.99'", "'0.00'", "',0.00'"};
        static const char* const dateMasks[] = {"'DD/MM/YYYY'", "'FMDD \"de\" Month \"de\" YYYY'", "'DY DD/MON'",
                                                "'YYYY-MM-DD HH24'", "'J'", "'WW W IW'", "'Q DDD D'",
                                                "'HH:MI AM'", "'SSSSS'", "'Mon'", "'fmDay'", "'FMDD/MM/YY'", "'RR'"};
        if (depth == 0 || pick(4) == 0) return one(literals);
        const int d = depth - 1;
        switch (pick(10)) {
        case 0: return "substr(" + text(d) + ", " + small(-4, 5) + (pick(2) ? ", " + small(-1, 4) : "") + ")";
        case 1: return "upper(" + text(d) + ")";
        case 2: return "lower(" + text(d) + ")";
        case 3: return "to_char(" + number(d) + (pick(2) && !computable_ ? ", " + one(numberMasks) : "") + ")";
        case 4: return "to_char(" + date(d) + ", " + one(dateMasks) + ")";
        case 5: return text(d) + " || " + text(d);
        case 6: return "nvl(" + text(d) + ", " + text(d) + ")";
        case 7: return computable([&] {
            return "decode(" + text(d) + ", " + text(0) + ", " + text(d) + (pick(2) ? ", " + text(d) : "") + ")";
        });
        case 8: return "nvl2(" + text(d) + ", " + text(d) + ", " + text(d) + ")";
        default: return "substr(" + number(d) + ", " + small(1, 3) + ")";
        }
    }

    std::string date(int depth)
    {
        static const char* const literals[] = {
            "to_date('05/03/2024', 'DD/MM/YYYY')",   "to_date('05/03/99', 'DD/MM/RR')",
            "to_date('05/03/49', 'DD/MM/RR')",       "to_date('05/03/99', 'DD/MM/YY')",
            "to_date('15/12/2026 13:45:10', 'dd-mm-yyyy hh24:mi:ss')", "to_date('05/mar/2024', 'DD/MON/YYYY')",
            "to_date('2024-02-29', 'YYYY-MM-DD')",   "to_date('31/12/1999 23:59:59', 'DD/MM/YYYY HH24:MI:SS')",
            "to_date('05/03/2024 10', 'DD/MM/YYYY')", "to_date('31/02/2024', 'DD/MM/YYYY')",
            "to_date('2024-03-05 14:07:09')",        "to_date('5 de Março de 2024', 'DD \"de\" Month \"de\" YYYY')",
            "to_date('2451545', 'J')"};
        static const char* const units[] = {"'MM'", "'YYYY'", "'HH'", "'DD'", "'Q'", "'DAY'", "'IW'"}; // ROUND: the first 4
        static const char* const days[] = {"1", "0.25", "-30", "1/24", "2.5"};
        if (depth == 0 || pick(3) == 0) return computable_ ? literals[pick(8)] : one(literals); // the first 8 read
        const int d = depth - 1;
        switch (pick(4)) {
        case 0: return computable([&] { return date(d) + " + " + one(days); });
        case 1: return computable([&] { return date(d) + " - " + one(days); });
        case 2: return "trunc(" + date(d) + (pick(2) ? ", " + one(units) : "") + ")";
        default: return "round(" + date(d) + ", " + (computable_ ? units[pick(4)] : one(units)) + ")";
        }
    }

    // What `build` writes, with arguments and operands that can all be computed.
    template <typename Build>
    std::string computable(Build build)
    {
        const bool outer = computable_;
        computable_ = true;
        std::string out = build();
        computable_ = outer;
        return out;
    }

    std::mt19937 random_;
    bool computable_ = false;
};

struct OneEngine : EngineDatabase {
    using EngineDatabase::db;
    using EngineDatabase::openOn;

    // The answer as text (numbers as TO_CHAR wrote them already), or the refusal.
    std::string answer(const std::string& expression)
    {
        try {
            sql::Statement st = db->prepare("select " + expression + " from dual");
            // A number, and texts as a user's criterion or zelta_sql run binds them.
            const std::map<std::string, sql::Value> binds = {
                {"N", 2.5}, {"T", std::string("abc")}, {"CODIGO", std::string("7")}};
            for (const std::string& name : st.parameterNames()) st.bind(name, binds.at(name));
            if (!st.step()) return "<no row>";
            const sql::Value v = st.column(0);
            return sql::isNull(v) ? "<null>" : textOf(v);
        } catch (const sql::Error& e) {
            return "refused: " + e.message();
        }
    }
};

// Two numbers written as text that differ at most in their fifteenth digit: where the
// embedded engine's double falls on the other side of a rounding from the exact decimal.
bool sameNumber(const std::string& a, const std::string& b)
{
    char *endA = nullptr, *endB = nullptr;
    const long double x = std::strtold(a.c_str(), &endA), y = std::strtold(b.c_str(), &endB);
    if (a.empty() || b.empty() || *endA || *endB) return false;
    return std::fabs(x - y) <= 1e-14L * std::max(std::fabs(x), std::fabs(y));
}

unsigned fromEnvironment(const char* name, unsigned fallback)
{
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

TEST(DialectAgreement, RandomExpressionsGiveTheSameAnswerOnBothEngines)
{
    ZELTA_SKIP_WITHOUT_SERVER(sql::Engine::Postgresql);
    OneEngine embedded, server;
    embedded.openOn(sql::Engine::Sqlite);
    server.openOn(sql::Engine::Postgresql);
    const unsigned seed = fromEnvironment("ZELTA_DIALECT_SEED", 20270104);
    Expressions expressions(seed);
    int differing = 0;
    for (unsigned i = 0, cases = fromEnvironment("ZELTA_DIALECT_CASES", 400); i < cases && differing < 10; ++i) {
        const std::string expression = expressions.next();
        const std::string expected = embedded.answer(expression), got = server.answer(expression);
        // Where two operands cannot be computed, which one is refused first is the engine's choice.
        const bool bothRefused = expected.starts_with("refused: ") && got.starts_with("refused: ");
        if (got != expected && !bothRefused && !sameNumber(got, expected)) {
            ++differing;
            ADD_FAILURE() << "seed " << seed << ", case " << i << ": " << expression << "\n  embedded: " << expected
                          << "\n  server:   " << got;
        }
    }
}

} // namespace
