/*
 * Drives PreviewDialog as a user would, by triggering its actions and zoom box, and reads the
 * outcome from its labels and pixmap. Child widgets are looked up by object name, so renaming one
 * in the dialog breaks these tests. layoutOf supplies the pages, and its row count decides how
 * many there are.
 */
#include "TestData.h"

#include "platform/report/PreviewDialog.h"
#include "platform/report/Report.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

using namespace report;

namespace {
// The layout outlives the TestData it was made from, since the database is gone once this returns.
// Rows are 100 high so that 25 of them fill three pages, and 0 rows give a layout without pages.
Layout layoutOf(int rows)
{
    TestData data;
    data.insert(rows);
    Report report;
    report.setRows(data.rows());
    report.setPrintIfEmpty(false);
    report.band(BandKind::Detail).setHeight(100);
    report.band(BandKind::Detail).add(dataText("code", "CODIGO", QRectF(0, 0, 100, 0)));
    return report.layout();
}

QAction* action(const PreviewDialog& preview, const char* name)
{
    return preview.findChild<QAction*>(name);
}
} // namespace

TEST(ReportPreview, NavigatesPagesAndKeepsButtonsInStep)
{
    PreviewDialog preview(layoutOf(25));
    preview.show();
    ASSERT_EQ(preview.laidOut().pages.size(), 3u);
    const QLabel* pageNumber = preview.findChild<QLabel*>("pageNumber");
    EXPECT_EQ(pageNumber->text(), "Página 1 de 3");
    EXPECT_FALSE(action(preview, "previousPage")->isEnabled());
    EXPECT_FALSE(action(preview, "firstPage")->isEnabled());

    action(preview, "nextPage")->trigger();
    // currentPage() counts from 0 while the label counts from 1.
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_TRUE(action(preview, "previousPage")->isEnabled());
    action(preview, "lastPage")->trigger();
    EXPECT_EQ(pageNumber->text(), "Página 3 de 3");
    EXPECT_FALSE(action(preview, "nextPage")->isEnabled());
    // Triggering a disabled QAction does nothing, so the preview stays on index 2.
    action(preview, "nextPage")->trigger();
    EXPECT_EQ(preview.currentPage(), 2);
    action(preview, "firstPage")->trigger();
    EXPECT_EQ(preview.currentPage(), 0);
}

TEST(ReportPreview, OpensFittingThePageAndZoomsToChosenScale)
{
    PreviewDialog preview(layoutOf(1));
    preview.resize(800, 600);
    preview.show();
    // Pending resize and layout events must run before the viewport is measured.
    QCoreApplication::processEvents();
    const QLabel* sheet = preview.findChild<QLabel*>("sheet");
    // A portrait page in a wide window: its height fills the room, less a thin border.
    const int room = preview.findChild<QScrollArea*>()->viewport()->height();
    EXPECT_NEAR(sheet->pixmap().height(), room - 16, 1);

    QComboBox* zoom = preview.findChild<QComboBox*>("zoom");
    zoom->setCurrentText("100%");
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.0);
    EXPECT_EQ(sheet->pixmap().size(), preview.laidOut().pageSize.toSize());
    zoom->setCurrentText("200%");
    EXPECT_EQ(sheet->pixmap().width(), (preview.laidOut().pageSize * 2).toSize().width());
}

TEST(ReportPreview, ReportWithoutPagesOffersNothingToPrint)
{
    PreviewDialog preview(layoutOf(0));
    preview.show();
    for (const char* name : {"print", "savePdf", "nextPage", "lastPage"})
        EXPECT_FALSE(action(preview, name)->isEnabled()) << name;
    EXPECT_EQ(preview.findChild<QLabel*>("sheet")->text(), "Nada a imprimir.");
}
