/*
 * Checks how a report reads its rows from an open query. The text comes from the query's fields
 * with their display format, and a field or query that cannot be read makes layout() throw
 * data::Error.
 */
#include "TestData.h"

#include "platform/data/Error.h"

#include <gtest/gtest.h>

using namespace report;

namespace {
Report codeListing(std::unique_ptr<RowSource> rows)
{
    Report report;
    report.setRows(std::move(rows));
    report.band(BandKind::Detail).setHeight(14);
    report.band(BandKind::Detail).add(dataText("code", "codigo", QRectF(0, 0, 100, 0)));
    return report;
}
} // namespace

TEST(ReportQueryRows, PrintsEachRowAsTheQueryShowsItsFields)
{
    TestData data;
    data.execute("INSERT INTO ITEM (CODIGO, TEXTO) VALUES (1234, 'a')");
    data.execute("INSERT INTO ITEM (CODIGO, TEXTO) VALUES (5, 'b')");
    Report report = codeListing(data.rows());
    // Set after the report received its rows, yet it still applies, because the text is formatted
    // during layout().
    data.query().fieldByName("CODIGO").setDisplayFormat("#,##0.00");

    const Layout layout = report.layout();
    std::vector<QString> codes;
    for (const PlacedElement& element : layout.pages.at(0).elements)
        codes.push_back(element.text);
    // The query orders by CODIGO, so 5 precedes 1234 although it was inserted second.
    EXPECT_EQ(codes, (std::vector<QString>{"5,00", "1.234,00"}));
    EXPECT_TRUE(data.query().eof());
}

TEST(ReportQueryRows, FieldMissingFromTheQueryOrAClosedQueryFailsTheLayout)
{
    TestData data;
    data.insert(1);
    Report report = codeListing(data.rows());
    report.find("code")->field = "PRECO";
    EXPECT_THROW(report.layout(), data::Error);

    report.find("code")->field = "CODIGO";
    data.query().close();
    EXPECT_THROW(report.layout(), data::Error);
}
