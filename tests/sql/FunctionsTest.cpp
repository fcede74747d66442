#include "TestDatabase.h"

#include "platform/sql/Error.h"

#include <QString>

#include <map>

namespace {

using sql::Value;

// Builds the std::string by name, so that a literal in the tables does not depend on how Value
// would convert a char pointer.
Value text(const char* s) { return std::string(s); }
// Fixes the type as a 64-bit integer. The tables use this for whole results and Value{1.5} for
// fractional ones, so the expected kind is visible in each row.
Value integer(std::int64_t i) { return i; }

struct Case {
    const char* expression;
    Value expected; // what the original engine gives
};

// One table of cases, run on every engine.
template <typename Case>
class OnEachEngine : public EngineDatabase, public ::testing::TestWithParam<std::tuple<sql::Engine, Case>> {
protected:
    // Opens the engine named by the first half of the parameter, so a test body starts with db
    // ready and deals only with the case.
    void SetUp() override
    {
        // Stands before openOn so that a test whose server is not available ends here and does not
        // try to connect. The this-> is required: the base class depends on the template
        // parameter, so a plain GetParam would not be found in it.
        ZELTA_SKIP_WITHOUT_SERVER(std::get<0>(this->GetParam()));
        openOn(std::get<0>(this->GetParam()));
    }
    // The reference points into the test's parameter, which GoogleTest keeps alive while the test
    // runs.
    const Case& theCase() const { return std::get<1>(this->GetParam()); }
};

// GoogleTest requires unique names within a suite, and many rows share an engine, so the index is
// appended. It counts over the whole product of engines and rows, with rows varying fastest: the
// nine HugeArguments rows on one engine end in _0 to _8. Adding a row in the middle shifts the
// names after it, which matters to saved test filters.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<std::tuple<sql::Engine, Case>>& info)
{
    return test_engines::name({std::get<0>(info.param), info.index}) + "_" + std::to_string(info.index);
}

using FunctionsGive = OnEachEngine<Case>;

TEST_P(FunctionsGive, TheOriginalResult)
{
    const Case& c = theCase();
    sql::Statement st = db->prepare(std::string("select ") + c.expression + " from dual");
    const std::map<std::string, Value> binds = {
        {"ZERO", 0.0}, {"FIVE", 5.0}, {"EMPTY", std::string()}, {"CODIGO", std::string("0")}}; // as zelta_sql run binds text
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
        Case{"to_char(-5, '09')", text("-05")}, Case{"to_char(123, '09')", text("###")},
        Case{"to_char(0, '999')", text("   0")}, Case{"to_char(1234.5, '9,999.00')", text(" 1,234.50")},
        Case{"to_char(5, '9,999.00')", text("     5.00")}, Case{"to_char(0.5, '990.99')", text("   0.50")},
        Case{"to_char(0.5, '999.99')", text("    .50")}, Case{"to_char(2.345, '990.99')", text("   2.35")},
        Case{"to_char(1.5, 'FM990.99')", text("1.5")}, Case{"to_char(-1234.5, 'FM9,999.00')", text("-1,234.50")},
        Case{"to_char(0.5)", text(".5")}, Case{"to_char(-0.25)", text("-.25")}, Case{"to_char(2.0)", text("2")},
        Case{"to_char(null, '09')", Value{}},
        // Dates: stored as ISO text, read and written through masks.
        Case{"to_char(to_date('05/03/2024', 'DD-MM-YYYY'), 'DD/MM/YYYY HH24:MI:SS')", text("05/03/2024 00:00:00")},
        Case{"to_date('15/12/2026 13:45:10', 'dd-mm-yyyy hh24:mi:ss')", text("2026-12-15 13:45:10")},
        Case{"to_date('5/3/2024', 'DD/MM/YYYY')", text("2024-03-05 00:00:00")},
        Case{"to_date('2024-03-05 14:07:09')", text("2024-03-05 14:07:09")},
        Case{"to_char(to_date('2024-03-05 14:07:09'), 'DD/MM/YY HH:MI:SS AM')", text("05/03/24 02:07:09 PM")},
        Case{"to_char(to_date('2024-03-05 14:07:09'), 'FMDD \"de\" Month \"de\" YYYY')", text("5 de Março de 2024")},
        Case{"to_char(to_date('2024-03-05'), 'DY DD/MON')", text("TER 05/MAR")},
        Case{"to_date('05/mar/2024', 'DD/MON/YYYY')", text("2024-03-05 00:00:00")},
        Case{"trunc(to_date('2024-03-05 14:07:09'))", text("2024-03-05 00:00:00")},
        Case{"trunc(to_date('2024-03-05 14:07:09'), 'MM')", text("2024-03-01 00:00:00")},
        Case{"trunc(to_date('2024-03-05 14:07:09'), 'YYYY')", text("2024-01-01 00:00:00")},
        Case{"to_date('28/02/2024', 'DD/MM/YYYY') + 2", text("2024-03-01 00:00:00")},
        Case{"to_date('28/02/2024 18:00', 'DD/MM/YYYY HH24:MI') + 0.25", text("2024-02-29 00:00:00")},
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
        Case{"upper('straße ÿ 2×3÷4 µ')", text("STRASSE Ÿ 2×3÷4 Μ")}, Case{"lower('ÀÞ ×÷ ĞŸ')", text("àþ ×÷ ğÿ")},
        Case{"upper(:empty)", Value{}}, Case{"upper(1.5)", text("1.5")}, Case{"lower(:five)", text("5")},
        // NULL rules.
        Case{"nvl(null, 5)", integer(5)}, Case{"nvl('', 'x')", text("x")}, Case{"nvl(:empty, 'x')", text("x")}, Case{"nvl(:empty, 0)", integer(0)},
        Case{"nvl(:five, 0) + 1", integer(6)},
        Case{"decode(1, 1, 'a', 'b')", text("a")}, Case{"decode(null, null, 'n', 'x')", text("n")},
        Case{"decode(2, 1, 'a')", Value{}}, Case{"decode(:zero, 0, 'zero', 'other')", text("zero")},
        Case{"decode('CO', 'CO', 'Cobrança', 'CA', 'Carteira', 'x')", text("Cobrança")},
        Case{"decode('ZZ', 'CO', 'Cobrança', 'ZZ')", text("ZZ")},
        Case{"'a' || null || 'b'", text("ab")}, Case{"null || ''", Value{}}, Case{"12 || ' - ' || 1.5", text("12 - 1.5")},
        Case{"'x' || :empty", text("x")},
        Case{"nvl2(null, 'a', 'b')", text("b")}, Case{"nvl2(1, 'a', 'b')", text("a")}, Case{"nvl2('', 1, 2)", integer(2)},
        // Date arithmetic: days and fractions of a day; a date minus a date is days.
        Case{"to_char(to_date('2024-03-05', 'YYYY-MM-DD') + 1, 'YYYY-MM-DD HH24:MI:SS')", text("2024-03-06 00:00:00")},
        Case{"to_char(to_date('2024-03-05', 'YYYY-MM-DD') - 30, 'YYYY-MM-DD')", text("2024-02-04")},
        Case{"to_char(1 + to_date('2024-12-31', 'YYYY-MM-DD'), 'YYYY-MM-DD')", text("2025-01-01")},
        Case{"to_char(to_date('2024-03-05', 'YYYY-MM-DD') + 1/24, 'YYYY-MM-DD HH24:MI:SS')", text("2024-03-05 01:00:00")},
        Case{"to_char(trunc(to_date('2024-03-05 17:20', 'YYYY-MM-DD HH24:MI')) + 1 + 0.25, 'DD/MM HH24:MI')",
             text("06/03 06:00")},
        Case{"to_char(to_date('2024-03-05 10:00', 'YYYY-MM-DD HH24:MI') - 1/24/60, 'HH24:MI:SS')", text("09:59:00")},
        Case{"to_date('2024-03-06 12:00', 'YYYY-MM-DD HH24:MI') - to_date('2024-03-05', 'YYYY-MM-DD')", Value{1.5}},
        Case{"to_date('2024-03-01', 'YYYY-MM-DD') - to_date('2024-02-01', 'YYYY-MM-DD')", integer(29)},
        Case{"(to_date('2024-03-05 06:00', 'YYYY-MM-DD HH24:MI') - to_date('2024-03-05', 'YYYY-MM-DD')) * 24", integer(6)},
        Case{"to_char((to_date('2024-03-05 00:20', 'YYYY-MM-DD HH24:MI') - to_date('2024-03-05', 'YYYY-MM-DD')) * 24 * 60)",
             text("20")},
        Case{"case when trunc(sysdate) + 1 > sysdate then 1 else 0 end", integer(1)},
        Case{"case when sysdate - 1/24 < sysdate and sysdate - 1 >= trunc(sysdate) - 1 then 1 else 0 end", integer(1)},
        Case{"to_char(nvl(null, to_date('2024-03-05', 'YYYY-MM-DD')) + 2, 'DD')", text("07")},
        // Division is exact; rounding is on the decimal value, halves away from zero.
        Case{"7/2", Value{3.5}}, Case{"6/2", integer(3)}, Case{"-7/2", Value{-3.5}},
        Case{"to_char(1/24, 'FM0.000000')", text("0.041667")}, Case{"0.1 + 0.2 - 0.3", integer(0)},
        Case{"to_char(0.5, '990')", text("   1")}, Case{"to_char(-0.5, '990')", text("  -1")},
        Case{"to_char(2.675, 'FM0.00')", text("2.68")}, Case{"to_char(1.005, '0.00')", text(" 1.01")},
        Case{"round(2.5)", integer(3)}, Case{"round(-2.5)", integer(-3)}, Case{"round(2.675, 2)", Value{2.68}},
        Case{"round(1234.5678, -2)", integer(1200)}, Case{"round(0.045, 2)", Value{0.05}}, Case{"trunc(-2.675, 2)", Value{-2.67}},
        // Integers of 20 digits keep every digit.
        Case{"to_char(12345678901234567890)", text("12345678901234567890")},
        Case{"to_char(to_number('12345678901234567890'))", text("12345678901234567890")},
        Case{"to_char(to_number('-98765432109876543210'), 'FM99999999999999999999')", text("-98765432109876543210")},
        Case{"to_char(12345678901234567890, '99999999999999999999')", text(" 12345678901234567890")},
        // Masks with the session's separators (here '.' and ',') and a currency.
        Case{"to_number('1,234.5', '9G999D9')", Value{1234.5}}, Case{"to_number('$1,234.50', '$9,999.99')", Value{1234.5}},
        Case{"to_char(1234.5, '9G999D00')", text(" 1,234.50")},
        Case{"to_char(1234.5, '$9,999.99')", text(" $1,234.50")},
        // DECODE compares as the first search value's type.
        Case{"decode('01', 1, 'um', 'outro')", text("um")}, Case{"decode(1, '01', 'um', 'outro')", text("outro")},
        Case{"decode(2.0, 2, 'dois')", text("dois")},
        // A date in || and TO_CHAR without a mask use the session's date format.
        Case{"'Data: ' || to_date('2024-03-05', 'YYYY-MM-DD')", text("Data: 05/03/2024 00:00:00")},
        Case{"to_char(to_date('2024-03-05 14:07:09'))", text("05/03/2024 14:07:09")},
        // The century of a two-digit year: RR the nearest to 2000, YY the current one.
        Case{"to_char(to_date('05/03/99', 'DD/MM/RR'), 'YYYY-MM-DD')", text("1999-03-05")},
        Case{"to_char(to_date('05/03/49', 'DD/MM/RR'), 'YYYY-MM-DD')", text("2049-03-05")},
        Case{"to_char(to_date('05/03/99', 'DD/MM/YY'), 'YYYY')", text("2099")},
        Case{"to_char(to_date('05/03/1999', 'DD/MM/RRRR'), 'FMDD/MM/YYYY')", text("5/3/1999")},
        // The empty text is NULL in what functions give, and literals of no declared type
        // and bound text compare and convert as the original's.
        Case{"case when substr('abc', 4) is null then 1 else 0 end", integer(1)},
        Case{"nvl(substr('abc', 5), 'vazio')", text("vazio")},
        Case{"decode(substr('abc', 5), null, 'nulo', 'outro')", text("nulo")},
        Case{"nvl('A', 'B')", text("A")}, Case{"decode('a', 'a', 'x')", text("x")},
        Case{"decode(count(*), 0, 'none', 'some')", text("some")}, Case{"to_char('123abc')", text("123abc")},
        Case{"decode(:codigo, 0, 'zero', 'outro')", text("zero")}, Case{"instr('abcabc', 'c', 0)", integer(0)},
        // Date masks J, WW, W, IW, SSSSS; TRUNC and ROUND of dates to Q, DAY, IW.
        Case{"to_char(to_date('2000-01-01', 'YYYY-MM-DD'), 'J')", text("2451545")},
        Case{"to_char(to_date('2451545', 'J'), 'YYYY-MM-DD')", text("2000-01-01")},
        Case{"to_char(to_date('2024-01-08', 'YYYY-MM-DD'), 'WW W')", text("02 2")},
        Case{"to_char(to_date('2024-12-30', 'YYYY-MM-DD'), 'IW')", text("01")},
        Case{"to_char(to_date('2021-01-03', 'YYYY-MM-DD'), 'IW')", text("53")},
        Case{"to_char(to_date('2024-03-05 10:00:01', 'YYYY-MM-DD HH24:MI:SS'), 'SSSSS')", text("36001")},
        Case{"to_char(trunc(to_date('2024-05-15', 'YYYY-MM-DD'), 'Q'), 'YYYY-MM-DD')", text("2024-04-01")},
        Case{"to_char(trunc(to_date('2024-03-07', 'YYYY-MM-DD'), 'DAY'), 'YYYY-MM-DD')", text("2024-03-03")},
        Case{"to_char(trunc(to_date('2024-03-07', 'YYYY-MM-DD'), 'IW'), 'YYYY-MM-DD')", text("2024-03-04")},
        Case{"to_char(round(to_date('2024-03-05 12:00', 'YYYY-MM-DD HH24:MI')), 'YYYY-MM-DD')", text("2024-03-06")},
        Case{"to_char(round(to_date('2024-03-16', 'YYYY-MM-DD'), 'MM'), 'YYYY-MM-DD')", text("2024-04-01")},
        // Two text literals compare blank-padded: trailing blanks do not count.
        Case{"case when 'a ' = 'a' then 1 else 0 end", integer(1)}, Case{"case when 'a' < 'a  ' then 1 else 0 end", integer(0)},
        Case{"case when 'ab' > 'a ' then 1 else 0 end", integer(1)})),
    caseName<Case>);

// Positions and counts far beyond any text (and 1e999, which the engine reads as
// infinity) mean what a position just past the text means.
INSTANTIATE_TEST_SUITE_P(
    HugeArguments, FunctionsGive,
    ::testing::Combine(::testing::ValuesIn(test_engines::all()), ::testing::Values(Case{"substr('abc', 1e300)", Value{}}, Case{"substr('abc', -1e300)", Value{}},
                      Case{"substr('abc', 2, 1e300)", text("bc")}, Case{"substr('abc', 1e999, 1e999)", Value{}},
                      Case{"substr('abc', 1, -1e300)", Value{}}, Case{"instr('abc', 'c', 1e300)", integer(0)},
                      Case{"instr('abc', 'c', -1e300)", integer(0)}, Case{"instr('abcabc', 'c', 1, 1e300)", integer(0)},
                      Case{"instr('abc', 'c', -1e999, 1e999)", integer(0)})),
    caseName<Case>);

struct Failure {
    const char* expression;
    const char* message;
};

using FunctionsRefuse = OnEachEngine<Failure>;

TEST_P(FunctionsRefuse, WithTheEngineMessageAndTheStatement)
{
    const std::string statement = std::string("select ") + theCase().expression + " from dual";
    try {
        scalar(statement);
        FAIL() << statement;
    } catch (const sql::Error& e) {
        EXPECT_EQ(e.message(), theCase().message);
        if (onServer()) {
            EXPECT_FALSE(e.code().empty()) << "the server's code, for the error dialog";
        }
        EXPECT_EQ(e.statement(), statement);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Oracle, FunctionsRefuse,
    ::testing::Combine(::testing::ValuesIn(test_engines::all()), ::testing::Values(Failure{"to_number('abc')", "ORA-01722: invalid number"},
                      Failure{"to_char('abc', '09')", "ORA-01722: invalid number"},
                      Failure{"to_char(1, ',0.00')", "ORA-01481: invalid number format model"},
                      Failure{"to_date('31/02/2024', 'DD/MM/YYYY')",
                              "ORA-01847: day of month must be between 1 and last day of month"},
                      Failure{"to_date('05/13/2024', 'DD/MM/YYYY')", "ORA-01843: not a valid month"},
                      Failure{"to_date('05/03/2024 25:00', 'DD/MM/YYYY HH24:MI')", "ORA-01850: hour must be between 0 and 23"},
                      Failure{"to_date('05/03/2024 xx', 'DD/MM/YYYY')",
                              "ORA-01830: date format picture ends before converting entire input string"},
                      Failure{"to_date('ab/03/2024', 'DD/MM/YYYY')",
                              "ORA-01858: a non-numeric character was found where a numeric was expected"},
                      Failure{"instr('a', 'a', 1, 0)", "ORA-01428: argument '0' is out of range"},
                      Failure{"nvl(1)", "ORA-00909: invalid number of arguments to NVL"},
                      Failure{"1/0", "ORA-01476: divisor is equal to zero"},
                      Failure{"'abc' + 1", "ORA-01722: invalid number"},
                      Failure{"to_number('12345', '999')", "ORA-01722: invalid number"},
                      Failure{"to_number('1.2.3', '9G999D9')", "ORA-01722: invalid number"},
                      Failure{"decode('a', 1, 'x', 'y')", "ORA-01722: invalid number"},
                      Failure{"to_number('1.234,56', '9G999D99')", "ORA-01722: invalid number"},
                      Failure{"to_date('9999-12-31', 'YYYY-MM-DD') + 1",
                              "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"})),
    caseName<Failure>);

// Dates in columns and binds carry their kind, so the arithmetic and the ordering
// hold in a user's criterion over any query, as the filter dialog wraps it.
class DateColumns : public EngineTest {};

TEST_P(DateColumns, ComputeAndCompareByTime)
{
    db->execute("create table zelta.t (id number, d date, n number);"
                "insert into zelta.t values (1, '2024-03-05 10:00:00', 2);"
                "insert into zelta.t values (2, '2024-03-04 23:00:00', 0.5)");
    EXPECT_EQ(rows("select to_char(d + n, 'DD/MM HH24:MI') from zelta.t order by id"),
              (std::vector<std::vector<Value>>{{text("07/03 10:00")}, {text("05/03 11:00")}}));
    EXPECT_EQ(scalar("select d - :dia from zelta.t where id = 1", {{"DIA", text("2024-03-04 22:00:00")}}), Value{0.5});
    // A value bound alone in arithmetic takes the other operand's type on the server:
    // a date there is refused as a number, not computed wrongly.
    const std::string boundPlusHour = "select to_char(:dia + 1/24, 'HH24:MI') from dual";
    if (onServer())
        EXPECT_THROW(scalar(boundPlusHour, {{"DIA", text("2024-03-04 22:00:00")}}), sql::Error);
    else
        EXPECT_EQ(scalar(boundPlusHour, {{"DIA", text("2024-03-04 22:00:00")}}), text("23:00"));
    const std::string criterion = "SELECT * FROM ( select id, d from zelta.t) X where (\"D\" + 1/2 > "
                                  "TO_DATE('05/03/2024', 'DD-MM-YYYY') + 1/2 and \"D\" - 1 < TO_DATE('05/03/2024', "
                                  "'DD-MM-YYYY'))/* Clausula ORDER BY */ order by \"D\"";
    EXPECT_EQ(rows(criterion), (std::vector<std::vector<Value>>{{integer(1), text("2024-03-05 10:00:00")}}));
    EXPECT_EQ(scalar("select count(*) from zelta.t where d >= trunc(to_date('2024-03-05 12:00', 'YYYY-MM-DD HH24:MI'))"),
              integer(1));
    try {
        scalar("select a.d + b.d from zelta.t a, zelta.t b");
        FAIL() << "a date plus a date";
    } catch (const sql::Error& e) {
        EXPECT_EQ(e.message(), "ORA-00975: date + date not allowed");
    }
}

// The parameter here is the engine alone, with no row beside it, so test_engines::name can label
// the tests directly.
INSTANTIATE_TEST_SUITE_P(Engines, DateColumns, ::testing::ValuesIn(test_engines::all()), test_engines::name);

// D, G and L read and write the session's characters, and a date without a mask the
// session's format; text written with others is refused.
class SessionSettings : public EngineTest {};

TEST_P(SessionSettings, NumberMasksFollowTheSessionSeparators)
{
    sql::Nls brazilian;
    brazilian.decimal = ',';
    brazilian.group = '.';
    brazilian.dateFormat = "DD/MM/YYYY";
    db->setNls(brazilian);
    EXPECT_EQ(scalar("select to_number('1.234,5', '9G999D9') from dual"), Value{1234.5});
    EXPECT_EQ(scalar("select to_number('R$1.234,50', 'L9G999D99') from dual"), Value{1234.5});
    EXPECT_EQ(scalar("select to_number('2,5') from dual"), Value{2.5});
    EXPECT_EQ(scalar("select to_char(1234.5, 'FML9G999D00') from dual"), text("R$1.234,50"));
    EXPECT_EQ(scalar("select 'Em ' || to_date('05/03/2024') from dual"), text("Em 05/03/2024"));
    for (const char* refused : {"select to_number('1,234.5', '9G999D9') from dual", "select to_number('2.5') from dual"}) {
        try {
            scalar(refused);
            FAIL() << refused;
        } catch (const sql::Error& e) {
            EXPECT_EQ(e.message(), "ORA-01722: invalid number");
        }
    }
}

// Month and day names, written and read, are the session's language's, padded to the
// longest name of their kind unless FM says otherwise.
TEST_P(SessionSettings, NamesMonthsAndDaysInTheSessionLanguage)
{
    const std::string written = "select to_char(to_date('2024-03-06', 'YYYY-MM-DD'), 'FMDay, DD \"de\" Month') || '|' || "
                                "to_char(to_date('2024-03-06', 'YYYY-MM-DD'), 'DY MON Month') || '|' from dual";
    const std::string read = "select to_char(to_date(:d, 'DD/MONTH/YYYY'), 'YYYY-MM-DD') from dual";
    EXPECT_EQ(scalar(written), text("Quarta-feira, 6 de Março|QUA MAR Março    |"));
    db->setNls(sql::nlsOfLanguage("es"));
    EXPECT_EQ(scalar(written), text("Miércoles, 6 de Marzo|MIÉ MAR Marzo     |"));
    EXPECT_EQ(scalar(read, {{"D", text("5/septiembre/2024")}}), text("2024-09-05"));
    db->setNls(sql::nlsOfLanguage("en"));
    EXPECT_EQ(scalar(written), text("Wednesday, 6 de March|WED MAR March    |"));
    EXPECT_EQ(scalar(read, {{"D", text("5/September/2024")}}), text("2024-09-05"));
    EXPECT_THROW(scalar(read, {{"D", text("5/setembro/2024")}}), sql::Error);
}

INSTANTIATE_TEST_SUITE_P(Engines, SessionSettings, ::testing::ValuesIn(test_engines::all()), test_engines::name);

// UPPER and LOWER case Latin letters without Qt; every character up to U+00FF,
// alone and inside a word, must come out as the Unicode rules give it.
class CaseFunctions : public EngineTest {};

TEST_P(CaseFunctions, AgreeWithUnicodeForEveryLatinCharacter)
{
    sql::Statement st = db->prepare("select upper(:t), lower(:t) from dual");
    for (char32_t code = 1; code <= 0xFF; ++code) {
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
