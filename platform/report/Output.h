#pragma once

#include "platform/report/Layout.h"

class QPrinter;
class QString;
class QWidget;

namespace report {

// A layout without pages (a report with nothing to print) writes and prints nothing.
// Failures to open the output throw report::Error.

void writePdf(const Layout& layout, const QString& path);
void print(const Layout& layout, QPrinter& printer);
// Asks for the printer first; false when the user cancels.
bool printWithDialog(const Layout& layout, QWidget* parent);

} // namespace report
