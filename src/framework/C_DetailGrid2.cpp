/*
 * Edits one record of a caller's query in a modal form. NovoRegistro, AlteraRegistro,
 * ConsultaRegistro and ExcluiRegistro set MainTable, which the other methods then work on. Saving
 * and deleting run in a database transaction with OnCommit called inside it, and the cached
 * changes are confirmed only after the commit. When the session may not update, AlteraRegistro
 * arms SaveObjectsNow, and the showing then disables commands and grids, keeping their earlier
 * states in SavedObjects until NovoRegistro restores them.
 */
#include "src/framework/C_DetailGrid2.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Properties.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/NaSaida.h"
#include "src/framework/RestricoesSessao.h"
#include "src/host/U_RotinasBanco.h"

#include <QCloseEvent>
#include <QMenu>
#include <QShowEvent>
#include <QTabBar>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

struct ControleSomenteLeitura {
    QObject* controle;
    TF_DetailGrid2::TSavedClass classe;
};

// Commands and grids are matched by their exact class, as view-only mode has always
// done: a class derived from them keeps its state. Only what the form's Designer files
// made counts (they name every object), not the inner buttons of a tab bar.
std::optional<TF_DetailGrid2::TSavedClass> classeSomenteLeitura(const QObject& objeto)
{
    using TSavedClass = TF_DetailGrid2::TSavedClass;
    if (objeto.objectName().isEmpty())
        return std::nullopt;
    // Comparing the meta-object pointers is what makes the match exact; qobject_cast would also
    // accept derived classes.
    const QMetaObject* classe = objeto.metaObject();
    if (classe == &QToolButton::staticMetaObject && !qobject_cast<const QTabBar*>(objeto.parent()))
        return TSavedClass::SpeedButton;
    if (classe == &QAction::staticMetaObject)
        return TSavedClass::MenuItem;
    if (classe == &ui::DataGrid::staticMetaObject)
        return TSavedClass::DBGrid;
    return std::nullopt;
}

} // namespace

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent)
    : ui::Form(parent)
{
    baseUi.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setContextMenu({baseUi.Novo1, baseUi.Grava1, nullptr, baseUi.Sair1});
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    PopupMenu2->addActions({baseUi.Adiciona1, baseUi.Modifica1, baseUi.Exclui1});
    ui::bindMenuEntry(*baseUi.Novo1, *baseUi.B_Novo);
    ui::bindMenuEntry(*baseUi.Grava1, *baseUi.B_Grava);
    ui::bindMenuEntry(*baseUi.Sair1, *baseUi.B_Sair);
    ui::connectGuarded(baseUi.B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ui::connectGuarded(baseUi.B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ui::connectGuarded(baseUi.B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // An empty default lets Grava and ExcluiRegistro call OnCommit untested, as calling an empty
    // std::function throws. The argument is false for a save and true for a deletion.
    OnCommit = [](bool) {};
    OnShow = [this](QObject* sender) { FormShow(sender); };
}

void TF_DetailGrid2::LeRestricoes()
{
    const TRestricoesSessao restricoes = LeRestricoesSessao();
    NO_Insert = restricoes.NO_Insert;
    NO_Update = restricoes.NO_Update;
    NO_Delete = restricoes.NO_Delete;
}

void TF_DetailGrid2::NovoRegistro(data::Query& query)
{
    LeRestricoes();
    // An earlier showing may have left the form view-only; a new record needs its commands, grids
    // and OnShow back before the window opens.
    RestauraSomenteLeitura();
    MainTable = &query;
    SaveObjectsNow = false;
    Novo();
    ui::showModal(*this);
    // If the window was closed with the record still being inserted, this drops it so that the
    // caller's query is not left in insert state.
    CancelaNaoGravado();
}

void TF_DetailGrid2::AlteraRegistro(data::Query& query)
{
    MainTable = &query;
    LeRestricoes();
    // An earlier view-only showing moved the handler into slot 0. It is copied back so that this
    // showing still runs it.
    if (!OnShow)
        OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    // Slot 0 is kept for OnShow, so an array of N slots has room for N - 1 controls. Checking
    // before Altera means that a refusal leaves the record out of edit state.
    if (SaveObjectsNow && ControlesSomenteLeitura().size() >= SavedObjects.size())
        throw std::length_error("view-only mode holds at most 512 commands and grids");
    Altera();
    ui::showModal(*this);
    CancelaNaoGravado();
}

// Neither inserts nor edits, so the record is shown in whatever state the query already has.
void TF_DetailGrid2::ConsultaRegistro(data::Query& query)
{
    MainTable = &query;
    HabilitaGravacao(false);
    // Set up before the window opens, so that saving is enabled again once the showing is over.
    NaSaida reabilita([this] { HabilitaGravacao(true); });
    ui::showModal(*this);
}

void TF_DetailGrid2::ExcluiRegistro(data::Query& query)
{
    if (!ui::dialogs().confirmation(tr("Deseja excluir registro?")))
        return;
    MainTable = &query;
    data::Database& banco = MainTable->database();
    // A transaction already open is joined, not nested. It is still committed or rolled back
    // below, so a caller that opened one must expect it to be ended here.
    if (!banco.inTransaction())
        banco.startTransaction();
    try {
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        // Runs before the commit, so work done here on the same connection belongs to the
        // transaction, and an exception from it undoes the deletion. The state is tested again
        // afterwards because the handler may have ended the transaction itself.
        OnCommit(true);
        if (banco.inTransaction())
            banco.commit();
    } catch (...) {
        if (banco.inTransaction())
            banco.rollback();
        // The rollback undoes the database side; this discards the deletion held in the query's
        // cache.
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

// Buttons and menu entries are switched together so that neither offers a command the other
// refuses.
void TF_DetailGrid2::HabilitaGravacao(bool habilita)
{
    for (QToolButton* botao : {baseUi.B_Grava, baseUi.B_Novo})
        botao->setEnabled(habilita);
    for (QAction* entrada : {baseUi.Grava1, baseUi.Novo1})
        entrada->setEnabled(habilita);
}

void TF_DetailGrid2::CancelaNaoGravado()
{
    const data::DataSetState estado = MainTable->state();
    if (estado == data::DataSetState::Edit || estado == data::DataSetState::Insert)
        MainTable->cancel();
}

void TF_DetailGrid2::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid2::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid2::Grava()
{
    // Stays outside the transaction: if the field's validation throws, nothing has been started
    // and the record remains as typed.
    ExecutaOnExit();
    data::Database& banco = MainTable->database();
    if (!banco.inTransaction())
        banco.startTransaction();
    try {
        // Saves that would meet take turns, and of two users saving one record the
        // second is refused instead of silently overwriting the first's changes.
        MainTable->lockForSave();
        MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        if (banco.inTransaction())
            banco.commit();
    } catch (...) {
        if (banco.inTransaction())
            banco.rollback();
        // The user corrects the record and saves again.
        MainTable->edit();
        // Passing the error on is what stops the callers: B_NovoClick does not go on to a new
        // record, B_GravaClick does not close, and FormClose keeps the window open.
        throw;
    }
    // Comes after the database commit, so that a failed save still has its changes in the cache.
    MainTable->commitUpdates();
}

void TF_DetailGrid2::Cancela()
{
    MainTable->cancelUpdates();
}

// A toolbar click leaves the focus in the edit box, so its text has not reached the
// field yet; its exit handler (a validation) runs once, here.
void TF_DetailGrid2::ExecutaOnExit()
{
    auto* edit = qobject_cast<ui::DataEdit*>(focusWidget());
    if (!edit)
        return;
    // The handler is taken off the edit while it runs, so a focus change in the meantime cannot
    // fire it a second time. devolve puts it back and returns the focus.
    std::function<void()> saida = std::exchange(edit->onExit, nullptr);
    NaSaida devolve([&] {
        edit->onExit = saida;
        if (ui::canFocus(*edit))
            edit->setFocus();
    });
    // The field must hold the typed text before the handler runs, or the validation would see the
    // old value.
    edit->writeText();
    if (saida)
        saida();
}

void TF_DetailGrid2::B_NovoClick()
{
    Grava();
    Novo();
    // The handler gets B_Novo as sender here and the form itself from showEvent, so it can tell a
    // further record from the first showing.
    if (OnShow)
        OnShow(baseUi.B_Novo);
}

void TF_DetailGrid2::B_GravaClick()
{
    Grava();
    close();
}

void TF_DetailGrid2::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the handlers to showings the program asked for.
    if (event->spontaneous())
        return;
    ui::guard([this] {
        if (OnShow)
            OnShow(this);
    });
    // Must follow OnShow: entering view-only mode moves that handler away, and it would no longer
    // run for this showing.
    ui::guard([this] { FormActivate(); });
}

void TF_DetailGrid2::FormShow(QObject*)
{
    if (FirstTabField && ui::canFocus(*FirstTabField))
        FirstTabField->setFocus();
}

void TF_DetailGrid2::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    raise();
    activateWindow();
    EntraSomenteLeitura();
    // Cleared so that the switch to view-only happens once for each time AlteraRegistro asks for
    // it.
    SaveObjectsNow = false;
}

// AlteraRegistro counts this list and EntraSomenteLeitura fills the slots from it, so both see the
// same rule. B_Sair and Sair1 are left out so that the window can still be closed.
std::vector<TF_DetailGrid2::TSavedObject> TF_DetailGrid2::ControlesSomenteLeitura() const
{
    std::vector<TSavedObject> controles;
    for (QObject* objeto : findChildren<QObject*>()) {
        const std::optional<TSavedClass> classe = classeSomenteLeitura(*objeto);
        if (!classe || objeto == baseUi.B_Sair || objeto == baseUi.Sair1)
            continue;
        TSavedObject controle;
        controle.SavedObject = objeto;
        controle.SavedClass = *classe;
        controles.push_back(std::move(controle));
    }
    return controles;
}

// Only the close command stays usable. A form still view-only from an earlier showing
// keeps the states saved then, which are the ones to give back.
void TF_DetailGrid2::EntraSomenteLeitura()
{
    if (OnShow)
        SavedObjects[0].OnShow = std::exchange(OnShow, nullptr);
    // Saving again now would record the disabled states as the original ones.
    if (SavedObjectsCount > 0)
        return;
    // Counting starts at 1 because slot 0 holds OnShow. Three controls take slots 1 to 3 and leave
    // the count at 4, the bound of the loop in RestauraSomenteLeitura.
    SavedObjectsCount = 1;
    for (TSavedObject controle : ControlesSomenteLeitura()) {
        switch (controle.SavedClass) {
        case TSavedClass::SpeedButton: {
            auto* botao = static_cast<QWidget*>(controle.SavedObject.data());
            controle.Enabled = botao->isEnabled();
            botao->setEnabled(false);
            break;
        }
        case TSavedClass::MenuItem: {
            auto* entrada = static_cast<QAction*>(controle.SavedObject.data());
            controle.Enabled = entrada->isEnabled();
            entrada->setEnabled(false);
            break;
        }
        case TSavedClass::DBGrid: {
            auto* grade = static_cast<ui::DataGrid*>(controle.SavedObject.data());
            controle.ReadOnly = grade->readOnly();
            grade->setReadOnly(true);
            break;
        }
        }
        SavedObjects[SavedObjectsCount++] = std::move(controle);
    }
}

void TF_DetailGrid2::RestauraSomenteLeitura()
{
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& salvo = SavedObjects[i];
        if (i == 0) {
            OnShow = salvo.OnShow;
            continue;
        }
        // The control may have been destroyed since its state was saved.
        if (!salvo.SavedObject)
            continue;
        switch (salvo.SavedClass) {
        case TSavedClass::SpeedButton:
            static_cast<QWidget*>(salvo.SavedObject.data())->setEnabled(salvo.Enabled);
            break;
        case TSavedClass::MenuItem:
            static_cast<QAction*>(salvo.SavedObject.data())->setEnabled(salvo.Enabled);
            break;
        case TSavedClass::DBGrid:
            static_cast<ui::DataGrid*>(salvo.SavedObject.data())->setReadOnly(salvo.ReadOnly);
            break;
        }
    }
    // Zero marks the form as no longer view-only, which lets the next EntraSomenteLeitura save
    // fresh states. With a count of zero this method changes nothing, OnShow included.
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::closeEvent(QCloseEvent* event)
{
    // Starts as false, so the window stays open unless FormClose completes and allows the closing.
    bool fecha = false;
    ui::guard([&] { fecha = FormClose(); });
    if (!fecha) {
        event->ignore();
        return;
    }
    ui::Form::closeEvent(event);
}

bool TF_DetailGrid2::FormClose()
{
    // There is nothing to ask about without a table, without the right to update, or when the
    // query does not cache its changes.
    if (!MainTable || NO_Update || !MainTable->cachedUpdates())
        return true;
    // Text still being typed counts as a change, or closing would drop it unasked.
    if (auto* edit = qobject_cast<ui::DataEdit*>(focusWidget()))
        edit->writeText();
    // Two places can hold unsaved work: changes already posted to the cache, and the current
    // record still being edited. Either one is enough to ask.
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable))
        return true;
    switch (ui::dialogs().yesNoCancel(tr("Dados alterados. Deseja gravar o registro?"))) {
    case ui::Answer::Cancel:
        return false;
    case ui::Answer::No:
        Cancela();
        return true;
    case ui::Answer::Yes:
        break;
    }
    try {
        Grava();
    } catch (...) {
        // The error is reported here and the closing refused; Grava has already put the record
        // back in edit state for correction.
        ui::Application::instance().handleException(std::current_exception());
        return false;
    }
    return true;
}
