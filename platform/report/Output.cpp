/*
 * Sends a finished layout to a PDF file or a printer. Both routes end in paintPages, which sets up
 * the sheet, scales the painter to report units and paints page after page. Each caller first
 * removes the device's own margins, because layout coordinates start at the sheet's corner.
 */
#include "platform/report/Output.h"

#include "platform/report/Error.h"
#include "platform/report/PagePainter.h"

#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <span>

namespace report {

namespace {
QPageLayout::Orientation pageOrientation(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// The device must already show the whole sheet from its corner (no margins of its own):
// the layout carries the report's margins.
void paintPages(Orientation orientation, std::span<const Page> pages, QPagedPaintDevice& device,
                const QString& failure)
{
    // Size and orientation are set before begin() so that the first page already has them.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(pageOrientation(orientation));
    QPainter painter;
    if (!painter.begin(&device))
        throw Error(failure.toStdString());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // At 1200 dpi and 96 units per inch the factor is 12.5, so x = 96 lands on pixel 1200, one
    // inch in.
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    for (const Page& page : pages) {
        // begin() already opens the first page, so newPage() is needed only between pages.
        if (&page != &pages.front() && !device.newPage())
            throw Error(failure.toStdString());
        paintPage(painter, page);
    }
}

// The pages the printer was asked for: all, or the range chosen in its dialog.
std::span<const Page> chosenPages(const Layout& layout, const QPrinter& printer)
{
    std::span<const Page> pages(layout.pages);
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() < 1)
        return pages;
    // Turns a 1-based inclusive range into a half-open one. Of 5 pages, 2 to 9 gives first 1 and
    // last 5, so pages 2 to 5 print; 7 to 9 gives 5 and 5, an empty span.
    const std::size_t first = std::min<std::size_t>(printer.fromPage() - 1, pages.size());
    const std::size_t last = std::clamp<std::size_t>(printer.toPage(), first, pages.size());
    return pages.subspan(first, last - first);
}
} // namespace

void writePdf(const Layout& layout, const QString& path)
{
    if (layout.pages.empty())
        return;
    QPdfWriter writer(path);
    writer.setPageMargins(QMarginsF());
    paintPages(layout.orientation, layout.pages, writer,
               QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path));
}

void print(const Layout& layout, QPrinter& printer)
{
    const std::span<const Page> pages = chosenPages(layout, printer);
    if (pages.empty())
        return;
    printer.setFullPage(true);
    paintPages(layout.orientation, pages, printer,
               QStringLiteral("Não foi possível imprimir na impressora \"%1\".").arg(printer.printerName()));
}

bool printWithDialog(const Layout& layout, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, static_cast<int>(layout.pages.size()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // An accepted dialog returns true even when the chosen range holds no page.
    print(layout, printer);
    return true;
}

} // namespace report
