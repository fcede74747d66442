/*
 * Checks report output end to end, on PDF files, on a QPrinter and on a rendered image.
 * pagedReport builds one small report over a TestData table, its layout goes to writePdf, print or
 * renderPage, and the result is measured from outside the report code. PDFs are read back with the
 * command line tools pdfinfo and pdftoppm, which must be installed, while images are judged by
 * counting dark pixels or sampling single ones.
 */
#include "TestData.h"

#include "platform/report/Error.h"
#include "platform/report/Output.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {
// The report reads its rows through the query inside data, so data must stay alive until layout()
// has run. With 120 rows of 20 units the detail needs 2400 units of height, plus 60 for the two
// headers on a page, which comes to three pages.
Report pagedReport(TestData& data, int rows)
{
    data.insert(rows);
    Report report;
    report.setRows(data.rows());
    Band& header = report.band(BandKind::PageHeader);
    header.setHeight(40);
    Element title = label("title", "Relação de Teste", QRectF(0, 0, 400, 30));
    QFont big = report.font();
    big.setPointSize(20);
    title.font = big;
    header.add(title);
    header.add(line("rule", QRectF(0, 32, 700, 4)));
    Band& columns = report.band(BandKind::ColumnHeader);
    columns.setHeight(20);
    columns.setBackground(Qt::lightGray);
    Band& detail = report.band(BandKind::Detail);
    detail.setHeight(20);
    detail.add(dataText("code", "CODIGO", QRectF(0, 0, 100, 0)));
    return report;
}

// Uses EXPECT rather than ASSERT because gtest's fatal assertions cannot appear in a function that
// returns a value. After a failure the caller still receives whatever output there was.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns -1 when pdfinfo prints no page count, a value that no expected count can match.
int pdfPageCount(const QString& path)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(Pages:\s+(\d+))").match(run("pdfinfo", {path}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Counts pixels whose grey value is below 128. Qt::lightGray is 192, so the column header's
// background adds nothing and the count reflects ink.
int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
}
} // namespace

TEST(ReportOutput, PdfHasEveryPageAndItsFirstPageIsNotBlank)
{
    QTemporaryDir dir;
    TestData data;
    Report report = pagedReport(data, 120);
    const Layout layout = report.layout();
    ASSERT_EQ(layout.pages.size(), 3u);
    const QString pdf = dir.filePath("listagem.pdf");
    writePdf(layout, pdf);

    EXPECT_EQ(pdfPageCount(pdf), 3);
    // pdftoppm appends the page number to the given prefix, so page 1 of this three-page file
    // becomes page-1.png.
    run("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", pdf, dir.filePath("page")});
    const QImage page(dir.filePath("page-1.png"));
    ASSERT_FALSE(page.isNull());
    // A4 portrait at 50 dpi, and the title, rule and rows printed in ink.
    EXPECT_NEAR(page.width(), 413, 2);
    // 297 mm / 25.4 * 50 is about 584.6 pixels, and 210 mm gives about 413.4, hence the tolerance
    // of 2.
    EXPECT_NEAR(page.height(), 585, 2);
    EXPECT_GT(darkPixels(page), 300);
}

TEST(ReportOutput, LandscapePdfPagesAreWide)
{
    QTemporaryDir dir;
    TestData data;
    Report report = pagedReport(data, 5);
    report.setOrientation(Orientation::Landscape);
    const QString pdf = dir.filePath("paisagem.pdf");
    writePdf(report.layout(), pdf);
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+842 x 595 pts)"))) << info.toStdString();
}

TEST(ReportOutput, PdfThatCannotBeWrittenThrows)
{
    QTemporaryDir dir;
    TestData data;
    Report report = pagedReport(data, 5);
    EXPECT_THROW(writePdf(report.layout(), dir.filePath("missing/folder/out.pdf")), Error);
}

TEST(ReportOutput, ReportWithoutRowsWritesNoFile)
{
    QTemporaryDir dir;
    TestData data;
    Report report = pagedReport(data, 0);
    // With no rows and printing of empty reports switched off, writePdf must return without
    // creating the file.
    report.setPrintIfEmpty(false);
    writePdf(report.layout(), dir.filePath("empty.pdf"));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.pdf")));
}

TEST(ReportOutput, PrinterPrintsTheChosenPageRange)
{
    QTemporaryDir dir;
    TestData data;
    Report report = pagedReport(data, 120);
    const Layout layout = report.layout();
    struct Case { int from; int to; int pages; };
    // A from of 0 leaves the printer's range unset and prints all 3 pages. Pages count from 1, and
    // 2 to 9 gives 2 pages because the range is cut at the last page, 3.
    for (const Case& c : {Case{0, 0, 3}, Case{2, 2, 1}, Case{2, 9, 2}}) {
        SCOPED_TRACE(c.from);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(QString("printer-%1-%2.pdf").arg(c.from).arg(c.to));
        printer.setOutputFileName(pdf);
        if (c.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.from, c.to);
        }
        print(layout, printer);
        EXPECT_EQ(pdfPageCount(pdf), c.pages);
    }
}

TEST(ReportOutput, RenderedPageShowsBandBackgroundTextAndLogo)
{
    TestData data;
    Report report = pagedReport(data, 1);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    Element picture = image("logo", QRectF(600, 0, 80, 30));
    picture.image = logo;
    report.band(BandKind::PageHeader).add(picture);
    const Layout layout = report.layout();
    const Page& page = layout.pages.front();
    const QImage sheet = renderPage(page, layout.pageSize, 1.0);

    const PlacedElement& placedLogo = *page.find("logo");
    EXPECT_EQ(sheet.pixelColor(placedLogo.rect.topLeft().toPoint() + QPoint(20, 10)), QColor(Qt::blue));
    // The logo is 40 wide in a box of 80, so x = 60 must stay white. An image stretched across the
    // box would turn it blue.
    EXPECT_EQ(sheet.pixelColor(placedLogo.rect.topLeft().toPoint() + QPoint(60, 10)), QColor(Qt::white));
    const PlacedBand& columns = page.bands.at(1);
    ASSERT_EQ(columns.kind, BandKind::ColumnHeader);
    // No element was added to the column header, so its centre shows the bare background.
    EXPECT_EQ(sheet.pixelColor(columns.rect.center().toPoint()), QColor(Qt::lightGray));
    EXPECT_GT(darkPixels(sheet.copy(page.find("title")->rect.toRect())), 50);
}
