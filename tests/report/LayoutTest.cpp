/*
 * Lays out small reports and checks where bands and elements land, what they print and in which
 * font. Most tests put rows into TestData, pass them to listing() for a report with the usual
 * frame, adjust that report and call layout(), which returns pages of placed bands and elements.
 * Each call of layout() starts anew from the report's current state, so one report can be changed
 * and laid out again for comparison. Positions are in units of 1/96 inch, measured from the corner
 * of the page, margins included.
 */
#include "TestData.h"

#include "platform/report/Report.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace report;

namespace {
// The designed band heights, from which the tests work out how many rows fit. Header, column
// header and footer together take 49 + 18 + 30 = 97 units of each page.
constexpr double kHeader = 49.0;
constexpr double kColumnHeader = 18.0;
constexpr double kDetail = 14.0;
constexpr double kFooter = 30.0;

// The frame of a listing: title, column title, one field per row, emission and page number.
Report listing(std::unique_ptr<RowSource> rows)
{
    // The report takes over the row source. A null source will do for a report that is only asked
    // for its measures.
    Report report;
    report.setRows(std::move(rows));
    Band& header = report.band(BandKind::PageHeader);
    header.setHeight(kHeader);
    Element title = label("title", "Título do Relatório", QRectF(0, 10, 300, 0));
    title.alignment = Qt::AlignRight;
    // Together with the right alignment this puts the title's right edge on the band's right edge,
    // whatever the page width; the left position 0 given above then has no effect.
    title.alignToBand = true;
    header.add(title);
    Band& columns = report.band(BandKind::ColumnHeader);
    columns.setHeight(kColumnHeader);
    columns.add(label("codeTitle", "Código", QRectF(0, 0, 80, 0)));
    Band& detail = report.band(BandKind::Detail);
    detail.setHeight(kDetail);
    detail.add(dataText("code", "CODIGO", QRectF(0, 0, 80, 0)));
    Band& footer = report.band(BandKind::PageFooter);
    footer.setHeight(kFooter);
    Element emission = systemField("emission", SystemData::DateTime, QRectF(0, 5, 200, 0));
    // Text given to a system field is printed in front of its value, as in "Emissão: " followed by
    // date and time.
    emission.text = "Emissão: ";
    footer.add(emission);
    Element pageNumber = systemField("pageNumber", SystemData::PageNumber, QRectF(0, 5, 60, 0));
    pageNumber.alignment = Qt::AlignRight;
    pageNumber.alignToBand = true;
    footer.add(pageNumber);
    return report;
}

// The pointers lead into the page, so the page must outlive the result.
std::vector<const PlacedBand*> bandsOf(const Page& page, BandKind kind)
{
    std::vector<const PlacedBand*> found;
    for (const PlacedBand& band : page.bands) {
        if (band.kind == kind)
            found.push_back(&band);
    }
    return found;
}

// Gives the printed texts of one detail element, one for each row on the page and in the order of
// the rows.
std::vector<QString> detailTexts(const Page& page, const QString& name)
{
    std::vector<QString> texts;
    for (const PlacedElement& element : page.elements) {
        if (element.band == BandKind::Detail && element.name == name)
            texts.push_back(element.text);
    }
    return texts;
}
} // namespace

TEST(ReportLayout, DetailRowsFillPagesBetweenHeadersAndFooter)
{
    const Report probe = listing(nullptr);
    const QRectF printable = probe.printableRect();
    // The cast drops the part of a row that no longer fits: about 1047 printable units less 97
    // leave 950, and 950 / 14 = 67.9 gives 67 rows.
    const int perPage = static_cast<int>((printable.height() - kHeader - kColumnHeader - kFooter) / kDetail);
    ASSERT_EQ(perPage, 67); // A4 portrait with 10 mm margins, in 96-dpi units

    struct Case { int rows; int pages; };
    // The counts sit on either side of a page's end: 67 rows fill one page and the 68th opens the
    // second, likewise 134 and 135. 300 rows fill four pages and leave 32 for the fifth.
    for (const Case& c : {Case{1, 1}, Case{67, 1}, Case{68, 2}, Case{134, 2}, Case{135, 3}, Case{300, 5}}) {
        SCOPED_TRACE(c.rows);
        TestData data;
        data.insert(c.rows);
        Report report = listing(data.rows());
        const Layout layout = report.layout();
        ASSERT_EQ(static_cast<int>(layout.pages.size()), c.pages);
        // Counts on across the pages, so a row lost, repeated or out of order at a page break
        // shows up.
        int next = 1;
        for (const Page& page : layout.pages) {
            const bool last = &page == &layout.pages.back();
            const std::vector<QString> texts = detailTexts(page, "code");
            // Every page but the last must be full. With 135 rows on 3 pages the last one holds
            // 135 - 67 * 2 = 1.
            EXPECT_EQ(static_cast<int>(texts.size()), last ? c.rows - perPage * (c.pages - 1) : perPage);
            for (const QString& text : texts)
                EXPECT_EQ(text, QString::number(next++));
            EXPECT_EQ(page.find("pageNumber")->text, QString::number(page.number));
            EXPECT_DOUBLE_EQ(page.find("title")->rect.top(), printable.top() + 10);
            const QRectF footer = bandsOf(page, BandKind::PageFooter).front()->rect;
            // The footer stands at the bottom of the printable area even on a last page with few
            // rows.
            EXPECT_DOUBLE_EQ(footer.bottom(), printable.bottom());
            for (const PlacedBand* detail : bandsOf(page, BandKind::Detail)) {
                EXPECT_GE(detail->rect.top(), printable.top() + kHeader + kColumnHeader);
                EXPECT_LE(detail->rect.bottom(), footer.top());
            }
        }
    }
}

TEST(ReportLayout, EmptyReportPrintsNothingOrOnlyItsFrame)
{
    TestData data;
    // Nothing was inserted, so the report has a row source that yields no rows.
    Report report = listing(data.rows());
    report.setPrintIfEmpty(false);
    EXPECT_TRUE(report.layout().pages.empty());

    report.setPrintIfEmpty(true);
    const Layout layout = report.layout();
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_TRUE(bandsOf(layout.pages[0], BandKind::Detail).empty());
    EXPECT_NE(layout.pages[0].find("title"), nullptr);

    // A report that was never given a row source counts as empty as well.
    Report withoutRows;
    withoutRows.setPrintIfEmpty(false);
    EXPECT_TRUE(withoutRows.layout().pages.empty());
}

TEST(ReportLayout, SystemFieldsPrintEmissionAndPageNumber)
{
    TestData data;
    // 100 rows make two pages, 67 and 33, so the fields can be compared between pages.
    data.insert(100);
    Report report = listing(data.rows());
    const Layout layout = report.layout();
    const QRegularExpression emission(R"(^Emissão: \d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)");
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_TRUE(emission.match(layout.pages[0].find("emission")->text).hasMatch())
        << layout.pages[0].find("emission")->text.toStdString();
    // All pages of one layout carry the same emission time, even if the clock moves on meanwhile.
    EXPECT_EQ(layout.pages[0].find("emission")->text, layout.pages[1].find("emission")->text);
    EXPECT_EQ(layout.pages[1].find("pageNumber")->text, "2");
}

TEST(ReportLayout, StretchingMemoMovesWhatFollowsIt)
{
    TestData data;
    // The first row gets the short text and the second the long one, so the same design is seen
    // unstretched and stretched.
    data.insert(2, {"curto", QString("palavra ").repeated(30).toStdString()});
    Report report = listing(data.rows());
    Band& detail = report.band(BandKind::Detail);
    // What counts as below is decided by height alone: secondMemo starts at x 300, clear of this
    // memo's 100 to 250, and still moves down when it grows.
    detail.add(memo("text", "TEXTO", QRectF(100, 0, 150, 0)));
    detail.add(dataText("below", "CODIGO", QRectF(100, 20, 80, 0)));
    detail.add(memo("secondMemo", "TEXTO", QRectF(300, 40, 150, 0)));
    detail.add(dataText("belowBoth", "CODIGO", QRectF(0, 60, 80, 0)));
    const Layout layout = report.layout();
    ASSERT_EQ(layout.pages.size(), 1u);
    const Page& page = layout.pages[0];
    const std::vector<const PlacedBand*> bands = bandsOf(page, BandKind::Detail);
    ASSERT_EQ(bands.size(), 2u);

    // Finds an element as placed for the given row, counted from 0. It relies on each row placing
    // every element once; at() throws when a row lacks the element.
    auto placed = [&](const QString& name, int row) {
        std::vector<const PlacedElement*> found;
        for (const PlacedElement& element : page.elements) {
            if (element.name == name)
                found.push_back(&element);
        }
        return found.at(row);
    };
    const double rowTop0 = bands[0]->rect.top();
    const double rowTop1 = bands[1]->rect.top();

    // A short text keeps the designed places; a memo without a height has one line.
    const double oneLine = placed("code", 0)->rect.height();
    EXPECT_DOUBLE_EQ(placed("text", 0)->rect.height(), oneLine);
    EXPECT_DOUBLE_EQ(placed("below", 0)->rect.top() - rowTop0, 20);
    EXPECT_DOUBLE_EQ(placed("belowBoth", 0)->rect.top() - rowTop0, 60);

    // A long one grows its memo; what is below moves by that growth, what is beside stays.
    const double growth = placed("text", 1)->rect.height() - oneLine;
    // Makes sure the text really wrapped into many lines; with no growth, the sums below would
    // hold without anything having moved.
    EXPECT_GT(growth, 100);
    EXPECT_DOUBLE_EQ(placed("code", 1)->rect.top(), rowTop1);
    EXPECT_DOUBLE_EQ(placed("below", 1)->rect.top() - rowTop1, 20 + growth);
    // A memo under a memo moves and grows too; what lies under both moves by both growths.
    EXPECT_DOUBLE_EQ(placed("secondMemo", 1)->rect.top() - rowTop1, 40 + growth);
    // Both memos print the same text at the same width, so they grow equally. With a growth of
    // 126, for example, belowBoth would land at 60 + 252 = 312.
    EXPECT_DOUBLE_EQ(placed("belowBoth", 1)->rect.top() - rowTop1, 60 + 2 * growth);
    // The stretched band ends with its lowest element, and the next check shows that a row starts
    // exactly where the one before it ends.
    EXPECT_DOUBLE_EQ(bands[1]->rect.bottom(), placed("belowBoth", 1)->rect.bottom());
    EXPECT_DOUBLE_EQ(rowTop1, bands[0]->rect.bottom());
}

TEST(ReportLayout, BandTallerThanAPageGetsAPageOfItsOwn)
{
    TestData data;
    // 1200 words in a column 300 units wide need more height than a page has.
    data.insert(3, {"curto", QString("linha ").repeated(1200).toStdString()});
    Report report = listing(data.rows());
    report.band(BandKind::Detail).add(memo("text", "TEXTO", QRectF(0, 0, 300, 14)));
    const Layout layout = report.layout();
    ASSERT_EQ(layout.pages.size(), 3u);
    // The tall row is neither split over pages nor joined by a neighbour, so three rows give three
    // pages with one detail band each.
    for (const Page& page : layout.pages)
        EXPECT_EQ(bandsOf(page, BandKind::Detail).size(), 1u);
}

TEST(ReportLayout, LandscapePagesAreWiderAndBandAlignedElementsFollowTheEdge)
{
    TestData data;
    data.insert(3);
    Report report = listing(data.rows());
    // Read before the orientation changes, because bandWidth() follows the report's current
    // orientation.
    const double portraitWidth = report.bandWidth();
    const Layout portrait = report.layout();
    report.setOrientation(Orientation::Landscape);
    const Layout landscape = report.layout();

    EXPECT_EQ(portrait.orientation, Orientation::Portrait);
    EXPECT_EQ(landscape.orientation, Orientation::Landscape);
    EXPECT_LT(portrait.pageSize.width(), portrait.pageSize.height());
    EXPECT_EQ(landscape.pageSize, portrait.pageSize.transposed());
    // A4 turned on its side is 297 - 210 = 87 mm wider, which is 87 / 25.4 * 96 = 328.8 units; the
    // cast cuts that to 328.
    EXPECT_EQ(static_cast<int>(report.bandWidth() - portraitWidth), 328);
    for (const Layout* layout : {&portrait, &landscape}) {
        const Page& page = layout->pages.front();
        const double rightMargin = unitsFromMillimetres(10);
        EXPECT_DOUBLE_EQ(page.find("title")->rect.right(), layout->pageSize.width() - rightMargin);
        EXPECT_DOUBLE_EQ(page.find("pageNumber")->rect.right(), layout->pageSize.width() - rightMargin);
        // The report is in landscape by now, but its left edge serves for both layouts because the
        // left margin is the same in either orientation.
        EXPECT_DOUBLE_EQ(page.find("code")->rect.left(), report.printableRect().left());
    }
}

TEST(ReportLayout, TopRuleSpansTheBandInEitherOrientation)
{
    TestData data;
    data.insert(1);
    Report report = listing(data.rows());
    report.band(BandKind::PageFooter).setTopRule(true);
    for (Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        report.setOrientation(orientation);
        // The page is copied because the layout is a temporary, and the band pointers taken below
        // must not outlive what they point to.
        const Page page = report.layout().pages.front();
        const PlacedBand* footer = bandsOf(page, BandKind::PageFooter).front();
        EXPECT_TRUE(footer->topRule);
        EXPECT_DOUBLE_EQ(footer->rect.width(), report.bandWidth());
        // The rule was set on the footer alone, so the detail band must not have one.
        EXPECT_FALSE(bandsOf(page, BandKind::Detail).front()->topRule);
    }
}

TEST(ReportLayout, BandPlacesNewElementsToTheRightAndSkipsDisabledOnes)
{
    Band band(BandKind::ColumnHeader);
    EXPECT_EQ(band.nextLeft(), 0);
    band.add(label("a", "A", QRectF(0, 0, 50, 0)));
    // The next place is the right edge of the last enabled element plus a gap of 10: 0 + 50 + 10.
    EXPECT_EQ(band.nextLeft(), 60);
    Element hidden = label("b", "B", QRectF(60, 0, 500, 0));
    hidden.enabled = false;
    band.add(hidden);
    // The disabled element reaches to 560 and would give 570 if it counted.
    EXPECT_EQ(band.nextLeft(), 60);
    band.add(label("c", "C", QRectF(60, 0, 40, 0)));
    // c ends at 60 + 40 = 100, and the gap makes 110.
    EXPECT_EQ(band.nextLeft(), 110);
    EXPECT_TRUE(band.remove("c"));
    // Removing a name that is no longer there reports false and changes nothing, so the next place
    // falls back to the one after a.
    EXPECT_FALSE(band.remove("c"));
    EXPECT_EQ(band.nextLeft(), 60);

    TestData data;
    data.insert(1);
    Report report = listing(data.rows());
    // Replaces the listing's whole column header, its "Código" title included, with the band built
    // above.
    report.band(BandKind::ColumnHeader) = band;
    const Page page = report.layout().pages.front();
    EXPECT_NE(page.find("a"), nullptr);
    EXPECT_EQ(page.find("b"), nullptr);
}

TEST(ReportLayout, BeforePrintRunsOnEveryLayoutAndItsChangesPrint)
{
    TestData data;
    data.insert(1);
    Report report = listing(data.rows());
    report.band(BandKind::PageHeader).add(label("period", "-", QRectF(0, 30, 200, 0)));
    int runs = 0;
    // The hook changes the element in the report's design, so it has to run before the texts are
    // placed. The counter shows one run for each layout, and the "-" is replaced before it can
    // print.
    report.setBeforePrint([&] { report.find("period")->text = QString("run %1").arg(++runs); });
    EXPECT_EQ(report.layout().pages[0].find("period")->text, "run 1");
    EXPECT_EQ(report.layout().pages[0].find("period")->text, "run 2");
}

TEST(ReportLayout, FontsComeFromElementElseBandElseReport)
{
    TestData data;
    data.insert(1);
    Report report = listing(data.rows());
    QFont bandFont("DejaVu Sans");
    bandFont.setPixelSize(12);
    // code has no font of its own and takes the band's; codeTitle below gets its own, and title
    // has neither, so it falls back to the report's.
    report.band(BandKind::Detail).setFont(bandFont);
    // Starting from the report's font leaves the weight as the only difference, so the comparison
    // below tells the element's font from the default by that alone.
    QFont bold = report.font();
    bold.setBold(true);
    report.find("codeTitle")->font = bold;
    const Page page = report.layout().pages.front();
    EXPECT_EQ(page.find("code")->font, bandFont);
    EXPECT_EQ(page.find("codeTitle")->font, bold);
    EXPECT_EQ(page.find("title")->font, report.font());
}
