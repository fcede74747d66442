/*
 * Joins build-time relative paths to the running executable's folder, except for the settings
 * folder, which is fixed at build time.
 */
#include "platform/ui/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ui {

QString executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString installedLibraryFolder()
{
    return QDir::cleanPath(QDir(executableFolder()).filePath(QStringLiteral(ZELTA_LIBDIR_FROM_BINDIR)));
}

QString installedDataFolder()
{
    // cleanPath folds ".." as text: /usr/bin with ../share/x gives /usr/share/x.
    return QDir::cleanPath(QDir(executableFolder()).filePath(QStringLiteral(ZELTA_DATADIR_FROM_BINDIR)));
}

QString settingsFolder()
{
    return QStringLiteral(ZELTA_SETTINGS_DIR);
}

QString firstExistingFile(const QStringList& candidates)
{
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate))
            return candidate;
    // value(0) yields an empty string for an empty list, where first() would be invalid.
    return candidates.value(0);
}

} // namespace ui
