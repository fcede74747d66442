#pragma once

// A run without a display: the programs that can render their windows to files
// choose Qt's offscreen platform before their QApplication exists, and those that
// need a screen say so instead of letting Qt abort in its platform plug-in.
namespace tool {

// Chooses the offscreen platform and silences what it says about every window with
// size limits (it cannot pass them on to a window system it does not have).
void useOffscreenPlatform();

bool displayMissing();

} // namespace tool
