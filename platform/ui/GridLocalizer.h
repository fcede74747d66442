#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace ui {

// Texts of the grid and its editors in another language, read from a translation file
// beside the host executable (or, installed, in the package's data folder). The file is INI-like, UTF-8, one section per language in
// the order of the language index (the first section is index 0), one key per text:
//
//   ; comment
//   [Portuguese]
//   GroupByBox=Arraste um cabeçalho de coluna aqui para agrupar por essa coluna
//   [Spanish]
//   GroupByBox=Arrastre un encabezado de columna aquí para agrupar por esa columna
//
// Until a file is loaded (or when a key is missing) the grid keeps its built-in texts.
class GridLocalizer {
public:
    static GridLocalizer& instance();

    // Reads the file and selects the language with the given index, or the last one the
    // file has. False when the file is missing, unreadable or has no language; the
    // localizer is then left as it was.
    bool load(const QString& path, int languageIndex);
    bool isActive() const { return active_; }
    QString languageName() const { return languageName_; }

    QString text(const QString& key, const QString& builtIn) const;

private:
    bool active_ = false;
    QString languageName_;
    QHash<QString, QString> texts_;
};

// The translation file beside the host executable when it is there, else the one in the
// installed data folder (share/zelta-suprimentos); the first path when neither exists.
QString gridTranslationFile();

} // namespace ui
