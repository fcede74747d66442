#pragma once

#include "platform/ui/Form.h"
#include "ui_C_DetailGrid2.h"

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

namespace data {
class Query;
}

// Base of the record editors: a modal window over the current record of a list
// form's query, which holds it in cached-update mode; saving posts the record and
// applies the cache in one transaction. The list form creates its editor once and
// calls NovoRegistro, AlteraRegistro, ExcluiRegistro or ConsultaRegistro per command.
//
// A descendant puts its own Designer form (a plain widget form) into `ClientArea` with
// MontaAreaCliente; its FormShow sets FirstTabField and then calls this one.
class TF_DetailGrid2 : public ui::Form {
    Q_OBJECT

public:
    using TShowHandler = std::function<void(QObject* Sender)>;

    // One control whose state view-only mode changed, to be given back later.
    enum class TSavedClass { SpeedButton, MenuItem, DBGrid };
    struct TSavedObject {
        QPointer<QObject> SavedObject;
        TSavedClass SavedClass = TSavedClass::SpeedButton;
        bool Enabled = false;
        bool ReadOnly = false;
        TShowHandler OnShow; // entry 0 only: the parked show handler
    };
    // Entry 0 parks the show handler; entries 1 to 512 hold controls.
    using TSavedObjects = std::array<TSavedObject, 513>;

    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    void NovoRegistro(data::Query& query);
    void AlteraRegistro(data::Query& query);
    void ExcluiRegistro(data::Query& query);
    void ConsultaRegistro(data::Query& query);

    virtual void Novo();
    void Altera();
    virtual void Grava();
    void Cancela();
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    void B_SairClick() { close(); }

    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0; // used entries, entry 0 included
    bool SaveObjectsNow = false;
    data::Query* MainTable = nullptr; // the list's query, not owned
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Runs inside the save or delete transaction once the cache is applied, before the
    // commit; true when it follows a delete.
    std::function<void(bool Exclusao)> OnCommit;
    // The form's show handler (FormShow); parked in entry 0 while view-only.
    TShowHandler OnShow;

protected:
    virtual void FormShow(QObject* Sender);
    void FormActivate();
    // Whether the form may close; may ask to save the changed record.
    bool FormClose();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override { baseUi.retranslateUi(this); }

    QWidget& ClientArea() const { return *baseUi.ClientArea; }
    // Context menu for a descendant's sub-grids; no handlers here.
    QMenu* PopupMenu2 = nullptr;

    Ui::TF_DetailGrid2 baseUi;

private:
    void LeRestricoes();
    void RestauraSomenteLeitura();
    void EntraSomenteLeitura();
    void CancelaNaoGravado();
    void HabilitaGravacao(bool habilita);
    std::vector<TSavedObject> ControlesSomenteLeitura() const;
};
