#include "TestDatabase.h"

#include "platform/sql/Error.h"

#include <QString>

#include <map>

namespace {

using sql::Value;

Value text(const char* s) { return std::string(s); }
Value integer(std::int64_t i) { return i; }

// Where the server's functions (orafce's, or its own) answer otherwise.
constexpr const char* kUntypedLiterals = "with literals alone (NULL, '') the server cannot choose among a function's "
                                         "forms; columns and bound values have types";
constexpr const char* kEnglishNames = "the server writes month and day names in English";

constexpr const char* kDatesAsText = "dates are ISO text on the embedded engine, where adding days is not done yet";

struct Case {
    const char* expression;
    Value expected;                       // what the original engine gives
    const char* serverDiffers = nullptr;   // why the server gives otherwise
    const char* embeddedDiffers = nullptr; // why the embedded engine does
};

// One table of cases, run on every engine.
template <typename Case>
class OnEachEngine : public EngineDatabase, public ::testing::TestWithParam<std::tuple<sql::Engine, Case>> {
protected:
    void SetUp() override
    {
        ZELTA_SKIP_WITHOUT_SERVER(std::get<0>(this->GetParam()));
        openOn(std::get<0>(this->GetParam()));
    }
    const Case& theCase() const { return std::get<1>(this->GetParam()); }
};

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<std::tuple<sql::Engine, Case>>& info)
{
    return test_engines::name({std::get<0>(info.param), info.index}) + "_" + std::to_string(info.index);
}

using FunctionsGive = OnEachEngine<Case>;

TEST_P(FunctionsGive, TheOriginalResult)
{
    const Case& c = theCase();
    if (onServer() && c.serverDiffers) GTEST_SKIP() << c.expression << ": " << c.serverDiffers;
    if (!onServer() && c.embeddedDiffers) GTEST_SKIP() << c.expression << ": " << c.embeddedDiffers;
    sql::Statement st = db->prepare(std::string("select ") + c.expression + " from dual");
    const std::map<std::string, Value> binds = {{"ZERO", 0.0}, {"FIVE", 5.0}, {"EMPTY", std::string()}};
    for (const std::string& name : st.parameterNames()) st.bind(name, binds.at(name));
    ASSERT_TRUE(st.step());
    const Value got = st.column(0);
    EXPECT_EQ(got, c.expected) << c.expression << " gave " << textOf(got);
}

INSTANTIATE_TEST_SUITE_P(
    Oracle, FunctionsGive,
    ::testing::Combine(::testing::ValuesIn(test_engines::all()), ::testing::Values(
        // Number masks: one leading position for the sign, blank when positive.
        Case{"to_char(5, '09')", text(" 05")}, Case{"to_char(:five, '09')", text(" 05")},
        Case{"to_char(-5, '09')", text("-05")}, Case{"to_char(123, '09')", text("###"), "the server keeps the sign position blank in an overflowing mask"},
        Case{"to_char(0, '999')", text("   0")}, Case{"to_char(1234.5, '9,999.00')", text(" 1,234.50")},
        Case{"to_char(5, '9,999.00')", text("     5.00")}, Case{"to_char(0.5, '990.99')", text("   0.50")},
        Case{"to_char(0.5, '999.99')", text("    .50")}, Case{"to_char(2.345, '990.99')", text("   2.35")},
        Case{"to_char(1.5, 'FM990.99')", text("1.5")}, Case{"to_char(-1234.5, 'FM9,999.00')", text("-1,234.50")},
        Case{"to_char(0.5)", text(".5"), "the server writes a zero before the point"}, Case{"to_char(-0.25)", text("-.25"), "the server writes a zero before the point"}, Case{"to_char(2.0)", text("2")},
        Case{"to_char(null, '09')", Value{}, kUntypedLiterals},
        // Dates: stored as ISO text, read and written through masks.
        Case{"to_char(to_date('05/03/2024', 'DD-MM-YYYY'), 'DD/MM/YYYY HH24:MI:SS')", text("05/03/2024 00:00:00")},
        Case{"to_date('15/12/2026 13:45:10', 'dd-mm-yyyy hh24:mi:ss')", text("2026-12-15 13:45:10")},
        Case{"to_date('5/3/2024', 'DD/MM/YYYY')", text("2024-03-05 00:00:00")},
        Case{"to_date('2024-03-05 14:07:09')", text("2024-03-05 14:07:09")},
        Case{"to_char(to_date('2024-03-05 14:07:09'), 'DD/MM/YY HH:MI:SS AM')", text("05/03/24 02:07:09 PM")},
        Case{"to_char(to_date('2024-03-05 14:07:09'), 'FMDD \"de\" Month \"de\" YYYY')", text("5 de Março de 2024"), kEnglishNames},
        Case{"to_char(to_date('2024-03-05'), 'DY DD/MON')", text("TER 05/MAR"), kEnglishNames},
        Case{"to_date('05/mar/2024', 'DD/MON/YYYY')", text("2024-03-05 00:00:00")},
        Case{"trunc(to_date('2024-03-05 14:07:09'))", text("2024-03-05 00:00:00")},
        Case{"trunc(to_date('2024-03-05 14:07:09'), 'MM')", text("2024-03-01 00:00:00")},
        Case{"trunc(to_date('2024-03-05 14:07:09'), 'YYYY')", text("2024-01-01 00:00:00")},
        Case{"to_date('28/02/2024', 'DD/MM/YYYY') + 2", text("2024-03-01 00:00:00"), nullptr, kDatesAsText},
        Case{"to_date('28/02/2024 18:00', 'DD/MM/YYYY HH24:MI') + 0.25", text("2024-02-29 00:00:00"), nullptr, kDatesAsText},
        // Numbers.
        Case{"trunc(1.159, 2)", Value{1.15}}, Case{"trunc(1.15, 2)", Value{1.15}}, Case{"trunc(-1.5)", integer(-1)},
        Case{"trunc(1234, -2)", integer(1200)}, Case{"to_number('42')", integer(42)},
        Case{"to_number(' 3.5 ')", Value{3.5}}, Case{"to_number('1,234.5', '9,999.9')", Value{1234.5}},
        Case{"to_number(:empty)", Value{}},
        // Characters, counted as characters and not bytes.
        Case{"substr('abcdef', 2, 3)", text("bcd")}, Case{"substr('abcdef', -2)", text("ef")},
        Case{"substr('abcdef', 0, 2)", text("ab")}, Case{"substr('abc', 5)", Value{}},
        Case{"substr('abc', 1, 0)", Value{}}, Case{"substr('ação', 2, 2)", text("çã")},
        Case{"substr(12345, 2, 2)", text("23")},
        Case{"instr('abcabc', 'c')", integer(3)}, Case{"instr('abcabc', 'c', -1)", integer(6)},
        Case{"instr('abcabc', 'bc', 1, 2)", integer(5)}, Case{"instr('abc', 'z')", integer(0)},
        Case{"instr('ação', 'ç')", integer(2)}, Case{"instr('abc', null)", Value{}},
        Case{"upper('ação é útil')", text("AÇÃO É ÚTIL")}, Case{"lower('CONFIGURAÇÃO')", text("configuração")},
        Case{"upper('straße ÿ 2×3÷4 µ')", text("STRASSE Ÿ 2×3÷4 Μ"), "the server keeps ß as it is"}, Case{"lower('ÀÞ ×÷ ĞŸ')", text("àþ ×÷ ğÿ")},
        Case{"upper(:empty)", Value{}}, Case{"upper(1.5)", text("1.5"), "the server does not turn a number into text by itself"}, Case{"lower(:five)", text("5")},
        // NULL rules.
        Case{"nvl(null, 5)", integer(5), kUntypedLiterals}, Case{"nvl('', 'x')", text("x"), kUntypedLiterals}, Case{"nvl(:empty, 'x')", text("x")},
        Case{"decode(1, 1, 'a', 'b')", text("a")}, Case{"decode(null, null, 'n', 'x')", text("n"), kUntypedLiterals},
        Case{"decode(2, 1, 'a')", Value{}}, Case{"decode(:zero, 0, 'zero', 'other')", text("zero")},
        Case{"decode('CO', 'CO', 'Cobrança', 'CA', 'Carteira', 'x')", text("Cobrança"), kUntypedLiterals},
        Case{"decode('ZZ', 'CO', 'Cobrança', 'ZZ')", text("ZZ"), kUntypedLiterals},
        Case{"'a' || null || 'b'", text("ab")}, Case{"null || ''", Value{}}, Case{"12 || ' - ' || 1.5", text("12 - 1.5")},
        Case{"'x' || :empty", text("x")})),
    caseName<Case>);

// Positions and counts far beyond any text (and 1e999, which the engine reads as
// infinity) mean what a position just past the text means.
INSTANTIATE_TEST_SUITE_P(
    HugeArguments, FunctionsGive,
    ::testing::Values(Case{"substr('abc', 1e300)", Value{}}, Case{"substr('abc', -1e300)", Value{}},
                      Case{"substr('abc', 2, 1e300)", text("bc")}, Case{"substr('abc', 1e999, 1e999)", Value{}},
                      Case{"substr('abc', 1, -1e300)", Value{}}, Case{"instr('abc', 'c', 1e300)", integer(0)},
                      Case{"instr('abc', 'c', -1e300)", integer(0)}, Case{"instr('abcabc', 'c', 1, 1e300)", integer(0)},
                      Case{"instr('abc', 'c', -1e999, 1e999)", integer(0)}));

struct Failure {
    const char* expression;
    const char* message;
    const char* serverDiffers = nullptr; // why the server takes it
};

using FunctionsRefuse = OnEachEngine<Failure>;

TEST_P(FunctionsRefuse, WithTheEngineMessageAndTheStatement)
{
    if (onServer() && theCase().serverDiffers) GTEST_SKIP() << theCase().expression << ": " << theCase().serverDiffers;
    const std::string statement = std::string("select ") + theCase().expression + " from dual";
    try {
        scalar(statement);
        FAIL() << statement;
    } catch (const sql::Error& e) {
        if (onServer()) // the server's own text, and its code for the error dialog
            EXPECT_FALSE(e.code().empty()) << e.message();
        else
            EXPECT_EQ(e.message(), theCase().message);
        EXPECT_EQ(e.statement(), statement);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Oracle, FunctionsRefuse,
    ::testing::Combine(::testing::ValuesIn(test_engines::all()), ::testing::Values(Failure{"to_number('abc')", "ORA-01722: invalid number"},
                      Failure{"to_char('abc', '09')", "ORA-01722: invalid number"},
                      Failure{"to_char(1, ',0.00')", "ORA-01481: invalid number format model", "the server reads the mask as it can"},
                      Failure{"to_date('31/02/2024', 'DD/MM/YYYY')",
                              "ORA-01847: day of month must be between 1 and last day of month"},
                      Failure{"to_date('05/13/2024', 'DD/MM/YYYY')", "ORA-01843: not a valid month"},
                      Failure{"to_date('05/03/2024 25:00', 'DD/MM/YYYY HH24:MI')", "ORA-01850: hour must be between 0 and 23"},
                      Failure{"to_date('05/03/2024 xx', 'DD/MM/YYYY')",
                              "ORA-01830: date format picture ends before converting entire input string", "the server ignores what follows the mask"},
                      Failure{"to_date('ab/03/2024', 'DD/MM/YYYY')",
                              "ORA-01858: a non-numeric character was found where a numeric was expected"},
                      Failure{"instr('a', 'a', 1, 0)", "ORA-01428: argument '0' is out of range"},
                      Failure{"nvl(1)", "ORA-00909: invalid number of arguments to NVL"})),
    caseName<Failure>);

// UPPER and LOWER case Latin letters without Qt; every character up to U+00FF,
// alone and inside a word, must come out as the Unicode rules give it.
class CaseFunctions : public EngineTest {};

TEST_P(CaseFunctions, AgreeWithUnicodeForEveryLatinCharacter)
{
    sql::Statement st = db->prepare("select upper(:t), lower(:t) from dual");
    for (char32_t code = 1; code <= 0xFF; ++code) {
        if (onServer() && code == U'ß') continue; // the server keeps ß as it is
        const QString character = QString::fromUcs4(&code, 1);
        for (const QString& text : {character, "a" + character + "Z"}) {
            st.bind("T", text.toStdString());
            ASSERT_TRUE(st.step());
            EXPECT_EQ(st.column(0), Value{text.toUpper().toStdString()}) << "upper of U+" << std::hex << unsigned(code);
            EXPECT_EQ(st.column(1), Value{text.toLower().toStdString()}) << "lower of U+" << std::hex << unsigned(code);
            st.reset();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseFunctions, ::testing::ValuesIn(test_engines::all()), test_engines::name);

} // namespace
