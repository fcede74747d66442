#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The folders of an installed copy, found from the running executable so the same
// binaries work in the build folder, under /usr and unpacked in a scratch root.
// The relative paths come from cmake/InstallDirs.cmake.

// Folder of the running executable.
QString executableFolder();
// Folder of the private libraries and the plug-in (bin/../lib/<arch>/zelta-suprimentos).
QString installedLibraryFolder();
// Folder of the read-only data files (bin/../share/zelta-suprimentos).
QString installedDataFolder();
// Folder where an administrator puts the settings files (/etc/zelta-suprimentos).
QString settingsFolder();

// The first of the candidate paths that exists; the first candidate when none does.
QString firstExistingFile(const QStringList& candidates);

} // namespace ui
