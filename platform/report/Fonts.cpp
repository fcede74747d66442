/*
 * Measures text in report units and converts fonts so that painted text matches what was measured.
 * Measuring uses a one-pixel image whose resolution makes a pixel equal a report unit, with the
 * same font conversion that is applied for the device being painted.
 */
#include "platform/report/Fonts.h"

#include "platform/report/Units.h"

#include <QFontMetricsF>
#include <QImage>

namespace report {

namespace {
double sizeInUnits(const QFont& font)
{
    // Qt reports a pixel size of -1 for a font set in points. At 96 units per inch, 12 points give
    // 12 * 96 / 72 = 16 units.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kUnitsPerInch / 72.0;
}

// A device whose pixels are report units, to measure text as it will print.
const QPaintDevice& measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(kUnitsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

QFontMetricsF metrics(const QFont& font)
{
    const QPaintDevice& device = measuringDevice();
    return QFontMetricsF(fontForDevice(font, device), &device);
}
} // namespace

QFont fontForDevice(const QFont& font, const QPaintDevice& device)
{
    QFont sized(font);
    // Undoes the device's own point scaling: 16 units at 1200 dpi become 0.96 points, which is 16
    // device pixels before the painter's scale.
    sized.setPointSizeF(sizeInUnits(font) * 72.0 / device.logicalDpiY());
    return sized;
}

double lineHeight(const QFont& font)
{
    return metrics(font).height();
}

double wrappedTextHeight(const QFont& font, double width, const QString& text)
{
    return metrics(font).boundingRect(QRectF(0.0, 0.0, width, 1e6), kWrappedTextFlags, text).height();
}

} // namespace report
