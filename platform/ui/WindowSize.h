#pragma once

class QWidget;

namespace ui {

// Makes a window of tab pages as large as its largest page needs, so that it keeps its
// size as the user moves between pages. A page only tells what it needs once it has
// been on show, so each page is brought forward once (its page-change handlers do not
// run) and the pages the window showed are brought back. The window starts as tall as
// its tallest page.
void fitEveryPage(QWidget& window);

} // namespace ui
