#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace report {

// Text is measured and painted in report units: a font's size, in pixels or in
// points taken at 96 dpi, means the same on the screen, in a PDF and on paper.

// The font that, on a painter scaled from report units to the device, prints at its size in units.
QFont fontForDevice(const QFont& font, const QPaintDevice& device);

double lineHeight(const QFont& font);
// Height of the text word-wrapped into the width (explicit line breaks kept).
double wrappedTextHeight(const QFont& font, double width, const QString& text);

inline constexpr int kWrappedTextFlags = Qt::AlignTop | Qt::TextWordWrap;

} // namespace report
