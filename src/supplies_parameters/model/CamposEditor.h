#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

// The fields of the parameter editor, tab by tab, read from the editor's own form
// declarations (kept as resources of the library), so that a comparison or a tool lists
// them with the captions, tabs and option texts the editor shows, and never drifts from
// the screens. No widget is built: the declarations are read as text.

enum class TipoCampoEditor {
    Marcacao, // a check box: 1 on, anything else off
    Opcoes,   // a radio group: stored values and the texts of their buttons
    Texto,    // an edit, a combo, a date, a number: the column's display text
    Exibicao, // a label on its own: shown, never typed
    Lista,    // a lookup combo: shows the text of the key's row of its list
};

struct CampoEditor {
    std::string coluna;
    TipoCampoEditor tipo = TipoCampoEditor::Texto;
    // The columns of the labels beside an edit that say what its code means.
    std::vector<std::string> descricoes;
    // Radio groups: stored value and source text of its button.
    std::vector<std::pair<QString, QString>> opcoes;
    // Lookup combos: the list source, its key and its shown column.
    QString fonteLista;
    QString chaveLista;
    QString textoLista;
    // A setting of every company (the system configuration), not of the record.
    bool compartilhado = false;

    // Source texts and their translation context, translated when shown; a caption of
    // a part of a line has the line's label and its own.
    std::string contexto;
    QStringList legenda;
    std::string contextoAba;
    QString aba;

    QString LegendaTraduzida() const;
    QString AbaTraduzida() const;
    // An option's text in the active language; the value itself when it has no button.
    QString TextoOpcao(const QString& valor) const;
};

// Every field of the editor's tabs, in tab order and, within a tab, in form order.
const std::vector<CampoEditor>& CamposEditor();

// A grid of the editor: a list of rows kept in a table of its own, with the caption of
// the group or page that holds it.
struct GradeEditor {
    std::string nome; // the grid's object name
    std::string contexto;
    QString legenda;  // source text, blanks and all
    std::string contextoAba;
    QString aba;

    QString LegendaTraduzida() const;
    QString AbaTraduzida() const;
};

// Every grid of the editor's tabs, in tab order.
const std::vector<GradeEditor>& GradesEditor();
