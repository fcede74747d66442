#pragma once

#include "platform/report/Layout.h"

#include <QImage>

class QPainter;

namespace report {

// Paints a laid-out page on a painter whose coordinates are report units from the
// sheet's top-left corner. One painting for preview, printer and PDF.
void paintPage(QPainter& painter, const Page& page);

// The page on a white sheet, `zoom` device pixels per report unit.
QImage renderPage(const Page& page, const QSizeF& pageSize, double zoom);

} // namespace report
