/*
 * Parses a sectioned text file into one table per language and keeps the chosen table in a
 * process-wide object. load reads all the sections before it touches any member, so a failed load
 * leaves the earlier language in use. Lookups are then plain hash reads that fall back on the
 * caller's text.
 */
#include "platform/ui/GridLocalizer.h"

#include "platform/ui/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <vector>

namespace ui {

namespace {

struct LanguageSection {
    QString name;
    QHash<QString, QString> texts;
};

std::vector<LanguageSection> readSections(QFile& file)
{
    std::vector<LanguageSection> sections;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.push_back({line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        // Only the first '=' splits, so "A=b=c" gives key A with text "b=c". A line with no '=' or
        // an empty key is dropped, as is an entry before the first section; a repeated key keeps
        // its last text.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && !sections.empty())
            sections.back().texts.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return sections;
}

} // namespace

GridLocalizer& GridLocalizer::instance()
{
    static GridLocalizer localizer;
    return localizer;
}

bool GridLocalizer::load(const QString& path, int languageIndex)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    std::vector<LanguageSection> sections = readSections(file);
    if (sections.empty())
        return false;
    // Clamped at both ends: with 2 sections, index -1 gives 0 and index 5 gives 1. The empty check
    // above keeps size() - 1 from wrapping.
    const size_t chosen = std::min<size_t>(std::max(languageIndex, 0), sections.size() - 1);
    languageName_ = sections[chosen].name;
    texts_ = std::move(sections[chosen].texts);
    active_ = true;
    return true;
}

QString GridLocalizer::text(const QString& key, const QString& builtIn) const
{
    return texts_.value(key, builtIn);
}

QString gridTranslationFile()
{
    const QString name = QStringLiteral("traducaodevexpress.ini");
    return firstExistingFile({QDir(executableFolder()).filePath(name), QDir(installedDataFolder()).filePath(name)});
}

} // namespace ui
