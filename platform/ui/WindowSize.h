#pragma once

class QWidget;

namespace ui {

// Makes a window of tab pages as large as its largest page needs, so that it keeps its
// size as the user moves between pages. A page only tells what it needs once it has
// been on show, so each page is brought forward once (its page-change handlers do not
// run) and the pages the window showed are brought back. The window starts as tall as
// its tallest page.
void fitEveryPage(QWidget& window);

// Windows keep the size and place the user gave them, and their grids the width of
// each column, from one use to the next: per user, in the file windows.ini of the
// user's configuration folder, under the window's object name. Off until the program
// turns it on (tests and screenshots start from the designed sizes).
void setRemembersWindows(bool remembers);
// The size and place last remembered for the window, within the screens it can be
// on and never smaller than what it needs, and its grids' column widths.
void restoreWindow(QWidget& window);
void rememberWindow(const QWidget& window);

} // namespace ui
