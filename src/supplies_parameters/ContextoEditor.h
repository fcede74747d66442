#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/Variant.h"
#include "platform/ui/DataBinder.h"

#include <functional>

class QMenu;
class QWidget;

// What a tab of the parameter editor sees of it: the record, whether it is being edited,
// the company chosen and the save. A tab never reaches the editor's own class.
class ContextoEditor {
public:
    struct Partes {
        data::DataSource& parametros;                     // the list's record
        QWidget& janela;                                  // the editor's window
        std::function<data::Variant()> empresaSelecionada; // the selector's key; -1 when none
        std::function<void()> grava;                      // the editor's save, without closing
        ui::DataBinder& binder;
        QMenu& menuSubGrades;
    };

    explicit ContextoEditor(Partes partes) : partes_(std::move(partes)) {}

    // The record being edited (the list's query).
    data::Query& Registro() const;
    bool EmEdicao() const;
    // The company chosen in the selector; -1 when none.
    data::Variant EmpresaSelecionada() const;
    // Saves the record without closing the editor.
    void GravaRegistro();
    // The editor is on screen: handlers that also run on a scroll while it is hidden
    // leave the controls alone then.
    bool Mostrado() const;
    // Tabs whose own queries feed lookup combos add their sources before the editor binds
    // its window.
    ui::DataBinder& Binder() { return partes_.binder; }
    // The editor's context menu for sub-grids: "&Adiciona", "&Modifica", "&Exclui".
    QMenu& MenuSubGrades() { return partes_.menuSubGrades; }

private:
    Partes partes_;
};
