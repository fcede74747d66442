#pragma once

#include "platform/data/Query.h"
#include "platform/data/Variant.h"
#include "platform/ui/DataBinder.h"

class QMenu;

// What a tab of the parameter editor sees of it: the record, whether it is being edited,
// the company chosen and the save. A tab never reaches the editor's own class.
class ContextoEditor {
public:
    virtual ~ContextoEditor() = default;

    // The record being edited (the list's query).
    virtual data::Query& Parametros() const = 0;
    virtual bool EmEdicao() const = 0;
    // The company chosen in the selector; -1 when none.
    virtual data::Variant EmpresaSelecionada() const = 0;
    // Saves the record without closing the editor.
    virtual void Grava() = 0;
    // The editor is on screen: handlers that also run on a scroll while it is hidden
    // leave the controls alone then.
    virtual bool Mostrado() const = 0;
    // Tabs whose own queries feed lookup combos add their sources before the editor binds
    // its window.
    virtual ui::DataBinder& Binder() = 0;
    // The editor's context menu for sub-grids: "&Adiciona", "&Modifica", "&Exclui".
    virtual QMenu& MenuSubGrades() = 0;
};
