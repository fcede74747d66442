/*
 * Paints laid-out pages with QPainter. paintPage draws all band backgrounds and rules before the
 * elements, so no band covers an element of another. Each element is clipped to its own rectangle
 * and drawn according to its kind. renderPage sets up an in-memory image, scaled to report units,
 * and paints through the same routine.
 */
#include "platform/report/PagePainter.h"

#include "platform/report/Fonts.h"

#include <QPainter>

namespace report {

namespace {
void paintText(QPainter& painter, const PlacedElement& element)
{
    // A memo wraps with the flags its height was measured with, so the lines fit the laid-out
    // rectangle. Other text stays on one line and is cut by the clip.
    const int wrapping = element.kind == ElementKind::Memo ? kWrappedTextFlags : Qt::AlignTop | Qt::TextSingleLine;
    painter.setFont(fontForDevice(element.font, *painter.device()));
    painter.setPen(Qt::black);
    painter.drawText(element.rect, wrapping | static_cast<int>(element.alignment & Qt::AlignHorizontal_Mask),
                     element.text);
}

// Scaled down to fit when too large, never enlarged; proportions kept.
void paintImage(QPainter& painter, const PlacedElement& element)
{
    if (element.image.isNull())
        return;
    QSizeF size = element.image.size();
    // Image pixels count as report units: 400 by 200 in a 100 by 100 rectangle becomes 100 by 50,
    // while 50 by 50 keeps its size at the top-left corner.
    if (size.width() > element.rect.width() || size.height() > element.rect.height())
        size.scale(element.rect.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(element.rect.topLeft(), size), element.image);
}

void paintLine(QPainter& painter, const PlacedElement& element)
{
    painter.setPen(QPen(Qt::black, 1.0));
    const double y = element.rect.center().y();
    painter.drawLine(QPointF(element.rect.left(), y), QPointF(element.rect.right(), y));
}

void paintElement(QPainter& painter, const PlacedElement& element)
{
    // Saving and restoring keeps this element's clip and pen from reaching the next one.
    painter.save();
    painter.setClipRect(element.rect);
    if (element.background.isValid())
        painter.fillRect(element.rect, element.background);
    switch (element.kind) {
    case ElementKind::Image:
        paintImage(painter, element);
        break;
    case ElementKind::Line:
        paintLine(painter, element);
        break;
    case ElementKind::Label:
    case ElementKind::DataText:
    case ElementKind::Memo:
    case ElementKind::SystemData:
        paintText(painter, element);
        break;
    }
    painter.restore();
}
} // namespace

void paintPage(QPainter& painter, const Page& page)
{
    for (const PlacedBand& band : page.bands) {
        if (band.background.isValid())
            painter.fillRect(band.rect, band.background);
        if (band.topRule) {
            painter.setPen(QPen(Qt::black, 1.0));
            painter.drawLine(band.rect.topLeft(), band.rect.topRight());
        }
    }
    for (const PlacedElement& element : page.elements)
        paintElement(painter, element);
}

QImage renderPage(const Page& page, const QSizeF& pageSize, double zoom)
{
    QImage image((pageSize * zoom).toSize(), QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill must come before any painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(zoom, zoom);
    paintPage(painter, page);
    return image;
}

} // namespace report
