/*
 * Checks the conversions between values and text, without a database: ISO text from drivers,
 * numbers and dates in Brazilian form, Variant kinds and display masks. Date and time are one
 * double, whole days since 30/12/1899 plus the fraction of the day. Bad input is reported in two
 * ways: fromIsoText returns nothing, while the other readers throw Error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/data/DateTime.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/Error.h"
#include "platform/data/TextConversion.h"
#include "platform/data/Variant.h"

using namespace data;

namespace {

// n is the minute, and the milliseconds after the second stay 0.
double at(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return encodeDateTime({y, m, d, h, n, s, 0});
}

TEST(DateTime, DayNumbersCountFromTheLastDaysOf1899)
{
    EXPECT_EQ(at(1899, 12, 30), 0.0);
    EXPECT_EQ(at(1900, 1, 1), 2.0);
    EXPECT_EQ(at(2024, 2, 29), 45351.0);
    // 18 of 24 hours is 0.75 of a day.
    EXPECT_DOUBLE_EQ(at(2024, 2, 29, 18), 45351.75);
    EXPECT_EQ(toIsoText(45351.75), "2024-02-29 18:00:00");
    EXPECT_EQ(fromIsoText("2024-02-29 18:00:00"), 45351.75);
    EXPECT_EQ(fromIsoText("2024-02-29"), 45351.0);
    EXPECT_FALSE(fromIsoText("2023-02-29"));
    EXPECT_EQ(dayOfWeek(at(2024, 2, 29)), 4); // a Thursday
}

TEST(DateTime, DriverTextHasEachPartInItsPlace)
{
    const double day = at(2024, 2, 29);
    // Parts must have their full width and separators: .500 is read and .5 refused, as are a
    // one-digit month and an hour without minutes. 18:30 is 1110 of 1440 minutes.
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"2024-02-29", day},
        {"2024-02-29 18:30", day + (18 * 60 + 30) / 1440.0},
        {"2024-02-29T18:30:15", at(2024, 2, 29, 18, 30, 15)},
        {"2024-02-29 18:30:15.500", at(2024, 2, 29, 18, 30, 15) + 0.5 / 86400},
        {"0001-01-01", at(1, 1, 1)},
        {"2024-2-29", std::nullopt},
        {"2024-02-29 18", std::nullopt},
        {"2024-02-29x18:30", std::nullopt},
        {"2024-02-29 18:30:1", std::nullopt},
        {"2024-02-29 18:30:15.5", std::nullopt},
        {"2024-02-29 24:00:00", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"20a4-02-29", std::nullopt},
        {"2024-02-29 18:3a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = fromIsoText(c.text);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.text;
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *c.expected) << c.text;
        }
    }
}

TEST(DateTime, TimeJustBeforeMidnightDoesNotRollIntoTheWrongDay)
{
    // About a microsecond before midnight: rounded to milliseconds it is 00:00 of the next day, so
    // the carry must go through day, month and year to 01/01/2025.
    const DateTimeParts p = decodeDateTime(at(2024, 12, 31) + 0.99999999999);
    EXPECT_EQ(p.year, 2025);
    EXPECT_EQ(p.day, 1);
    EXPECT_EQ(p.hour, 0);
}

struct TextCase {
    const char* text;
    double value;
};

TEST(TextConversion, FloatsReadTheBrazilianForm)
{
    const TextCase cases[] = {{"1,5", 1.5},           {" -2,25 ", -2.25},     {"1.234,5", 1234.5},
                              {"1.234.567,89", 1234567.89}, {"10", 10},   {",5", 0.5},
                              {"1,5E3", 1500},        {"+7", 7}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(textToFloat(c.text), c.value) << c.text;
}

TEST(TextConversion, MalformedNumbersFailQuotingTheText)
{
    // Dots are accepted only between groups of three digits, so "1.5" fails instead of being read
    // as 15 or as one and a half.
    for (const char* text : {"abc", "", "1.5", "1.23,4", "12.3456", "1,2,3", "1,5x", "-", "1.234."}) {
        try {
            textToFloat(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), "'" + std::string(text) + "' não é um valor de ponto flutuante válido");
        }
    }
    EXPECT_THROW(textToInteger("1,5"), Error);
    // Twenty digits exceed a 64-bit integer, whose limit is near 9.2E18; the reader must fail, not
    // wrap around.
    EXPECT_THROW(textToInteger("99999999999999999999"), Error);
    EXPECT_EQ(textToInteger(" -42 "), -42);
}

TEST(TextConversion, FloatsWriteTheShortestBrazilianForm)
{
    // Plain digits are kept for 0.0001 and for a whole number of fifteen digits; 1.5e-7 and 1e20
    // go to an exponent. No thousands dots are written.
    const std::pair<double, const char*> cases[] = {
        {1.5, "1,5"}, {1234.5, "1234,5"}, {0.1, "0,1"}, {-3, "-3"}, {1e20, "1E20"},
        {1.5e-7, "1,5E-7"}, {0.0001, "0,0001"}, {123456789012345.0, "123456789012345"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(floatToText(value), text) << value;
}

TEST(TextConversion, DatesReadAndWriteDayMonthYear)
{
    // A time alone falls on day zero, so 12:00 gives 0.5.
    const TextCase cases[] = {{"29/02/2024", at(2024, 2, 29)},
                              {"1/2/2024", at(2024, 2, 1)},
                              {"29/02/2024 18:30", at(2024, 2, 29, 18, 30)},
                              {"29/02/2024 18:30:15", at(2024, 2, 29, 18, 30, 15)},
                              {"2024-02-29 18:30:15", at(2024, 2, 29, 18, 30, 15)},
                              {"12:00", 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(textToDateTime(c.text), c.value) << c.text;
    for (const char* bad : {"31/02/2024", "29/02/24", "abc", "29/02/2024 25:00", "2024/02/29"})
        EXPECT_THROW(textToDateTime(bad), Error) << bad;
    EXPECT_EQ(dateTimeToText(at(2024, 2, 9)), "09/02/2024");
    EXPECT_EQ(dateTimeToText(at(2024, 2, 9, 7, 5, 3)), "09/02/2024 07:05:03");
}

TEST(Variant, ConvertsBetweenKindsUnderTheFormatSettings)
{
    EXPECT_EQ(Variant(1.5).toText(), "1,5");
    EXPECT_EQ(Variant("2,5").toFloat(), 2.5);
    EXPECT_EQ(Variant("12").toInteger(), 12);
    // Text with a fraction is read as a float and rounded, while textToInteger refuses "1,5". Half
    // goes to the even neighbour: 2.5 to 2, 3.5 to 4.
    EXPECT_EQ(Variant("2,5").toInteger(), 2); // banker's rounding, as the original
    EXPECT_EQ(Variant(3.5).toInteger(), 4);
    EXPECT_EQ(Variant::dateTime(at(2024, 2, 29)).toText(), "29/02/2024");
    EXPECT_EQ(Variant("29/02/2024").toDateTime(), at(2024, 2, 29));
    EXPECT_EQ(Variant(true).toInteger(), 1);
    EXPECT_EQ(Variant(true).toText(), "True");
    EXPECT_TRUE(Variant("1").toBoolean());
    EXPECT_EQ(Variant(Blob{'a', 'b'}).toText(), "ab");
}

TEST(Variant, NullReadsAsZeroOrEmptyAndEqualsOnlyNull)
{
    const Variant null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(null.toText(), "");
    EXPECT_EQ(null.toInteger(), 0);
    EXPECT_EQ(null.toFloat(), 0.0);
    EXPECT_FALSE(null.toBoolean());
    EXPECT_EQ(null, Variant());
    EXPECT_NE(null, Variant(0));
    EXPECT_NE(Variant(1), Variant(1.0)); // same value, different kinds
}

TEST(Variant, FailedConversionsThrowAClearError)
{
    EXPECT_THROW(Variant("abc").toFloat(), Error);
    EXPECT_THROW(Variant("abc").toInteger(), Error);
    EXPECT_THROW(Variant("abc").toDateTime(), Error);
    EXPECT_THROW(Variant("talvez").toBoolean(), Error);
    EXPECT_THROW(Variant(Blob{1}).toFloat(), Error);
    try {
        // That it throws is asserted above, so only the text is checked here.
        Variant("abc").toFloat();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "'abc' não é um valor de ponto flutuante válido");
    }
}

struct FloatFormatCase {
    const char* mask;
    double value;
    const char* text;
};

// A comma in the mask turns on thousands dots, 0 forces a digit and # shows one only if needed. Up
// to three sections, parted by semicolons, serve positive, negative and zero values; without a
// negative section the minus goes before the whole text, as in "-Total:5".
TEST(DisplayFormat, NumberMasks)
{
    // The double nearest 2.675 is slightly smaller, so rounding its exact value would give 2,67;
    // 2,68 comes from its decimal digits. Rounding may also add a digit, 999.96 to 1.000,0, or
    // leave zero, which then loses its minus: -0.001 to 0,00.
    const FloatFormatCase cases[] = {
        {",0.00", 1234.5, "1.234,50"},
        {",0.00", 0, "0,00"},
        {",0.00", -1234567.891, "-1.234.567,89"},
        {",0.00", 2.675, "2,68"}, // half away from zero on the decimal digits
        {",0.00", 0.005, "0,01"},
        {",0.00", -0.001, "0,00"},
        {",0.0", 12.25, "12,3"},
        {",0.0", 999.96, "1.000,0"},
        {"#0", 7.5, "8"},
        {"#0", 0, "0"},
        {"#0", 1234567, "1234567"},
        {"#,###,###,##0.00", 1234567.5, "1.234.567,50"},
        {"#,###,###,##0.00", 0.5, "0,50"},
        {"Total:,0", 1234, "Total:1.234"},
        {"Total:,0", -5, "-Total:5"},
        {"0.##", 1.5, "1,5"},
        {"0.##", 2, "2"},
        {"#.##", 0.25, ",25"},
        {"000", 7, "007"},
        {"0.00 'kg'", 3, "3,00 kg"},
        {",0.00;(,0.00)", -1234.5, "(1.234,50)"},
        {",0.00;(,0.00);zero", 0, "zero"},
        {"", 1.5, "1,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(c.mask, c.value), c.text) << c.mask << " " << c.value;
}

TEST(DisplayFormat, DateMasks)
{
    // Single-digit day, month and time parts show the difference between d and dd.
    const double when = at(2024, 2, 9, 7, 5, 3);
    const std::pair<const char*, const char*> cases[] = {
        {"DD/MM/YYYY HH:NN:SS", "09/02/2024 07:05:03"},
        {"dd/mm/yyyy", "09/02/2024"},
        {"d/m/yy", "9/2/24"},
        {"hh:mm", "07:05"}, // m after an hour is minutes
        {"dd 'de' mmmm 'de' yyyy", "09 de fevereiro de 2024"},
        {"ddd, dd mmm", "sex, 09 fev"},
        {"c", "09/02/2024 07:05:03"},
        {"hh:nn:ss.zzz", "07:05:03.000"},
    };
    for (const auto& [mask, text] : cases)
        EXPECT_EQ(formatDateTime(mask, when), text) << mask;
}

TEST(DisplayFormat, DateTimesBeyondYears1To9999FailClearly)
{
    EXPECT_EQ(formatDateTime("dd/mm/yyyy hh:nn:ss", at(1, 1, 1)), "01/01/0001 00:00:00");
    EXPECT_EQ(formatDateTime("dd/mm/yyyy hh:nn:ss", at(9999, 12, 31, 23, 59, 59)), "31/12/9999 23:59:59");
    // Two of the values lie just one day past each limit. NaN compares false with both limits, so
    // a check written only as below or above would let it through.
    for (const double beyond : {1e300, -1e300, at(9999, 12, 31) + 1, at(1, 1, 1) - 1, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(formatDateTime("dd/mm/yyyy", beyond), Error) << beyond;
        EXPECT_THROW(dateTimeToText(beyond), Error) << beyond;
    }
}

} // namespace

TEST(TextConversion, ReadsATimeOfDayAlone)
{
    EXPECT_DOUBLE_EQ(textToTime("12:00"), 0.5);
    EXPECT_DOUBLE_EQ(textToTime(" 6:00 "), 0.25);
    // 12:60 and 25:00 fail rather than roll over, and a date is refused although textToDateTime
    // takes one.
    for (const char* bad : {"", "  :  ", "1 :  ", "25:00", "12:60", "01/02/2024", "12:00 x"})
        EXPECT_THROW(textToTime(bad), Error) << bad;
}

TEST(TextConversion, ReadsAShortDateAlone)
{
    EXPECT_EQ(dateTimeToText(textToDate(" 5/3/2024 ")), "05/03/2024");
    // Stricter than textToDateTime, which also takes ISO text and a time after the date.
    for (const char* bad : {"", "31/02/2024", "5/3/24", "05/03/2024 10:00", "10:00", "2024-03-05", "5-3-2024"})
        EXPECT_THROW(textToDate(bad), Error) << bad;
}
