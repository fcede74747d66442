/*
 * Runs a list form and the record editor it opens against a database, checking what ends up saved,
 * rolled back, discarded or disabled. A test shows the list with lista(), hands a script to
 * dialogos().operate and then calls the command that shows the editor. The script works while the
 * editor is open, so expectations inside it see the form in use and those after the command see
 * the outcome. Scripts must therefore be set before the command, and lista_ must be filled before
 * editor() or textos(), which dereference it. Stored values are read back by SQL, apart from the
 * list's own query.
 */
#include "BancoTeste.h"
#include "FormasTeste.h"

#include "platform/data/EAbort.h"
#include "platform/ui/Form.h"
#include "platform/ui/grid/DataGrid.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

using Kind = ui::TestDialogs::Kind;

class DetailGrid2Test : public BancoTeste {
protected:
    // The list shown, its query open, positioned on the text with this id.
    TF_ListaTeste& lista(int id = 1)
    {
        lista_ = std::make_unique<TF_ListaTeste>();
        lista_->show();
        // EXPECT and not ASSERT, because ASSERT macros need a function returning void. A missing
        // id is reported, but the test runs on from whatever row is current.
        EXPECT_TRUE(lista_->Q_Textos.locate("ID_AUTO_TEXTO", {data::Variant(id)}));
        return *lista_;
    }

    TF_EditorTeste& editor() { return *lista_->editor; }
    data::Query& textos() { return lista_->Q_Textos; }

    // click() fires the button from code and does not move the focus, so text typed just before is
    // still in the focused box when the command starts.
    static void clica(QDialog& form, const char* botao) { ui::component<QToolButton>(form, botao).click(); }
    // Focus and typing need the window active.
    static void ativa(QDialog& form)
    {
        // A failed ASSERT leaves this helper alone; the calling script carries on with an inactive
        // window.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    static void digita(ui::DataEdit& edit, const QString& texto)
    {
        edit.setFocus();
        // With everything selected, the first key replaces the old content. Without this the new
        // text would be inserted into the value already there.
        edit.selectAll();
        QTest::keyClicks(&edit, texto);
    }

    std::string nomeGravado(int id)
    {
        return valor("SELECT NOME FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = " + std::to_string(id));
    }

    // Null until lista() runs or a test fills it directly, as the empty-list test does to pass its
    // own SQL.
    std::unique_ptr<TF_ListaTeste> lista_;
};

TEST_F(DetailGrid2Test, AlteraRegistroSavesInOneTransactionAndClosesOnGrava)
{
    lista(1);
    // Starts at the opposite of the expected value, so the check after the save also proves that
    // OnCommit was called.
    bool commitDeExclusao = true;
    editor().OnCommit = [&](bool exclusao) {
        commitDeExclusao = exclusao;
        EXPECT_TRUE(Data_Base.inTransaction()) << "OnCommit runs inside the transaction";
    };
    // The locals captured by reference are still alive when the script runs, because it runs
    // inside the B_AlteraClick call below.
    dialogos().operate([&](QDialog& form) {
        ativa(form);
        EXPECT_EQ(QApplication::focusWidget(), editor().tela.DBEdit1) << "FirstTabField takes the focus";
        digita(*editor().tela.DBEdit1, "Cotacao Revisada");
        clica(form, "B_Grava");
        EXPECT_FALSE(form.isVisible());
    });

    lista_->B_AlteraClick();

    EXPECT_EQ(nomeGravado(1), "Cotacao Revisada");
    EXPECT_FALSE(commitDeExclusao);
    EXPECT_FALSE(Data_Base.inTransaction());
    EXPECT_EQ(textos().state(), data::DataSetState::Browse);
    EXPECT_FALSE(textos().updatesPending());
    EXPECT_EQ(textos().fieldByName("NOME").asString(), "Cotacao Revisada") << "the list shows the saved row";
}

// One script makes a save fail and then repeats it in the same open form, which shows that the
// rollback undoes the database's side but not the user's typing.
TEST_F(DetailGrid2Test, FailedSaveRollsBackAndStaysInEditWithTheUsersValues)
{
    lista(1);
    const std::string original = nomeGravado(1);
    // Throwing from OnCommit breaks the save at its last step: the update has been applied, but
    // the transaction is not yet committed.
    editor().OnCommit = [](bool) { throw std::runtime_error("falha depois de aplicar"); };
    dialogos().operate([&](QDialog& form) {
        digita(*editor().tela.DBEdit1, "Valor do usuario");
        clica(form, "B_Grava");

        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(textos().state(), data::DataSetState::Edit);
        EXPECT_EQ(textos().fieldByName("NOME").asString(), "Valor do usuario");
        EXPECT_EQ(nomeGravado(1), original) << "the applied update was rolled back";
        EXPECT_FALSE(Data_Base.inTransaction());
        EXPECT_TRUE(perguntou(Kind::Error)) << "the error is reported";
        // Takes the failure away. Nothing is typed again, so the second save can only write the
        // value kept from the first attempt.
        editor().OnCommit = [](bool) {};
        clica(form, "B_Grava");
        EXPECT_FALSE(form.isVisible()) << "saving again after the correction works";
    });

    lista_->B_AlteraClick();

    EXPECT_EQ(nomeGravado(1), "Valor do usuario");
}

TEST_F(DetailGrid2Test, NovoOnAnEmptyListInsertsAndSaves)
{
    // The condition leaves the list empty, yet the id 1001 used below satisfies it, so the new row
    // belongs to this list and the final count of 1 holds.
    lista_ = std::make_unique<TF_ListaTeste>(kSqlTextos + " WHERE ID_AUTO_TEXTO > 1000");
    lista_->show();
    ASSERT_TRUE(textos().isEmpty());
    dialogos().operate([&](QDialog& form) {
        EXPECT_EQ(textos().state(), data::DataSetState::Insert);
        // The two ids are set on the query itself; just the name goes through the edit box.
        textos().fieldByName("ID_AUTO_TEXTO").setAsInteger(1001);
        textos().fieldByName("ID_PROCESSO_NOTIFICACAO").setAsInteger(1);
        digita(*editor().tela.DBEdit1, "Novo texto");
        clica(form, "B_Grava");
    });

    ui::component<QToolButton>(*lista_, "B_Novo").click();

    EXPECT_EQ(nomeGravado(1001), "Novo texto");
    EXPECT_EQ(textos().recordCount(), 1u);
}

TEST_F(DetailGrid2Test, NovoThatCannotStartTheRecordShowsNothingAndLeavesNoRecord)
{
    lista(1);
    const std::size_t linhas = textos().recordCount();
    // afterInsert runs when the query has already begun the new record, so the failure comes with
    // a half-started row that has to be taken back before the exception reaches the caller.
    textos().afterInsert = [](data::Query&) { throw std::runtime_error("Sequence ZELTA.SQ_TESTE não existe!"); };

    EXPECT_THROW(editor().NovoRegistro(textos()), std::runtime_error);

    // No Modal call was recorded, so the editor was not shown at all.
    EXPECT_FALSE(perguntou(Kind::Modal));
    EXPECT_EQ(textos().state(), data::DataSetState::Browse);
    EXPECT_EQ(textos().recordCount(), linhas);
}

TEST_F(DetailGrid2Test, B_NovoSavesThenStartsANewRecordOnlyWhenTheSaveWorked)
{
    lista(1);
    dialogos().operate([&](QDialog& form) {
        // Read with the form already open, so the difference counts just the showing that B_Novo
        // causes. If it is 1 here, it must be 2 after the click.
        const int mostrado = editor().vezesMostrado;
        digita(*editor().tela.DBEdit1, "Primeiro");
        clica(form, "B_Novo");
        EXPECT_EQ(nomeGravado(1), "Primeiro");
        EXPECT_EQ(textos().state(), data::DataSetState::Insert);
        EXPECT_EQ(editor().vezesMostrado, mostrado + 1) << "the show handler prepares the new record";

        // NOME is required by the table: this save fails and no record is started.
        textos().fieldByName("ID_AUTO_TEXTO").setAsInteger(1002);
        textos().fieldByName("ID_PROCESSO_NOTIFICACAO").setAsInteger(1);
        // Counted with record 1002 already in the query. Had the failed save still started another
        // record, the count would be one higher.
        const std::size_t linhas = textos().recordCount();
        clica(form, "B_Novo");
        EXPECT_EQ(textos().recordCount(), linhas);
        // Compared with Browse and not with one edit state, so the test accepts either Insert or
        // Edit after the failure.
        EXPECT_NE(textos().state(), data::DataSetState::Browse) << "still editing the record that failed";
        EXPECT_EQ(textos().fieldByName("ID_AUTO_TEXTO").asInteger(), 1002);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = 1002"), "0");
        EXPECT_TRUE(perguntou(Kind::Error));

        // The failed record is still pending, so leaving raises the question. The answer has to be
        // set before the click that asks it.
        dialogos().answer(ui::Answer::No);
        clica(form, "B_Sair");
    });

    lista_->B_AlteraClick();

    EXPECT_FALSE(textos().updatesPending()) << "the record that could not be saved is discarded";
}

TEST_F(DetailGrid2Test, ExitHandlerThatRefusesStopsTheSaveAndKeepsTheFocus)
{
    lista(1);
    const std::string original = nomeGravado(1);
    int saidas = 0;
    // The handler both counts its calls and refuses with EAbort, so a count of 1 shows that one
    // click on B_Grava runs it once, not again while the focus is being put back.
    editor().tela.DBEdit1->onExit = [&] {
        ++saidas;
        throw data::EAbort();
    };
    dialogos().operate([&](QDialog& form) {
        ativa(form);
        digita(*editor().tela.DBEdit1, "Recusado");
        clica(form, "B_Grava");

        EXPECT_EQ(saidas, 1);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(textos().state(), data::DataSetState::Edit) << "not posted";
        EXPECT_EQ(QApplication::focusWidget(), editor().tela.DBEdit1);
        EXPECT_TRUE(editor().tela.DBEdit1->onExit) << "the handler is given back";
        // The script ends with the form still open. The handler is removed so that it cannot
        // refuse again, and No answers the question about the typed change when the form closes.
        editor().tela.DBEdit1->onExit = nullptr;
        dialogos().answer(ui::Answer::No);
    });

    lista_->B_AlteraClick();

    EXPECT_EQ(nomeGravado(1), original);
}

// Three rounds share one list: no change, a change with Cancel and then No, and a change with Yes.
// Each round starts from the row and cache left by the one before.
TEST_F(DetailGrid2Test, ClosePromptAsksOnlyForChangesAndHonoursEachAnswer)
{
    // Unchanged: closes without a question.
    lista(1);
    dialogos().operate([&](QDialog& form) { clica(form, "B_Sair"); });
    lista_->B_AlteraClick();
    EXPECT_FALSE(perguntou(Kind::YesNoCancel));

    // Cancel keeps the form open; No discards every cached change of the query.
    textos().locate("ID_AUTO_TEXTO", {data::Variant(2)});
    // This change is posted to the query but not applied to the database. It gives the No answer
    // below a second row to discard besides the one being edited.
    textos().edit();
    textos().fieldByName("NOME").setAsString("Mudança em outra linha");
    textos().post();
    textos().locate("ID_AUTO_TEXTO", {data::Variant(1)});
    // Read after the post, yet still the old stored name, since the change is only cached. The
    // list must show this name again after the discard, so a leftover cached value would fail the
    // comparison.
    const std::string outraLinha = nomeGravado(2);
    dialogos().operate([&](QDialog& form) {
        ativa(form);
        digita(*editor().tela.DBEdit1, "Nao gravar");
        // Cancel and No are each set just before their own click, so the same form meets both
        // answers in turn.
        dialogos().answer(ui::Answer::Cancel);
        clica(form, "B_Sair");
        EXPECT_TRUE(form.isVisible());
        dialogos().answer(ui::Answer::No);
        clica(form, "B_Sair");
        EXPECT_FALSE(form.isVisible());
    });
    lista_->B_AlteraClick();

    EXPECT_FALSE(textos().updatesPending());
    // Besides checking that the row exists, this moves the list to row 2, which is why the Yes
    // round edits and saves id 2.
    ASSERT_TRUE(textos().locate("ID_AUTO_TEXTO", {data::Variant(2)}));
    EXPECT_EQ(textos().fieldByName("NOME").asString(), outraLinha);
    EXPECT_EQ(nomeGravado(2), outraLinha);

    // Yes saves, also text still being typed in the focused edit box.
    dialogos().operate([&](QDialog& form) {
        ativa(form);
        digita(*editor().tela.DBEdit2, "Assunto digitado");
        dialogos().answer(ui::Answer::Yes);
        clica(form, "B_Sair");
        EXPECT_FALSE(form.isVisible());
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(valor("SELECT ASSUNTO FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = 2"), "Assunto digitado");
}

TEST_F(DetailGrid2Test, FailedDeleteRollsBackAndPutsTheRowBack)
{
    lista(3);
    const std::size_t linhas = textos().recordCount();
    textos().locate("ID_AUTO_TEXTO", {data::Variant(3)});
    // Someone else deleted the row: the delete touches nothing and fails.
    executa("DELETE FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = 3");
    // The row was deleted after the list had loaded it, so the query still holds row 3 while the
    // table does not. Yes gets past the question and lets the delete be tried.
    dialogos().answer(ui::Answer::Yes);

    EXPECT_ANY_THROW(lista_->B_ExcluiClick());

    EXPECT_FALSE(Data_Base.inTransaction());
    // The count includes row 3 although the table no longer has it: the list goes back to its own
    // state from before the command, not to the table's.
    EXPECT_EQ(textos().recordCount(), linhas);
    EXPECT_TRUE(textos().locate("ID_AUTO_TEXTO", {data::Variant(3)}));
    EXPECT_FALSE(textos().updatesPending());
}

TEST_F(DetailGrid2Test, DeleteAsksAndCommitsWithOnCommit)
{
    lista(4);
    // Begins false because a delete must report true, the reverse of the check for an ordinary
    // save.
    bool commitDeExclusao = false;
    editor().OnCommit = [&](bool exclusao) { commitDeExclusao = exclusao; };

    dialogos().answer(ui::Answer::No);
    lista_->B_ExcluiClick();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = 4"), "1");

    dialogos().answer(ui::Answer::Yes);
    lista_->B_ExcluiClick();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = 4"), "0");
    EXPECT_TRUE(commitDeExclusao);
    // front() is the first recorded call, the question that was answered No; the second question
    // comes after it.
    EXPECT_EQ(dialogos().calls().front().text, "Deseja excluir registro?");
}

// The commands and grids of the editor, with whether each is enabled (grids: not
// read-only).
struct EstadoControles {
    // The order matters: estado() fills the members by position, and designated initialisers must
    // follow it too. All are bool, so moving one here without changing estado() would compile and
    // swap two results.
    bool B_Novo, B_Grava, B_Sair, Novo1, Grava1, Sair1, Adiciona1, Acao1, SpeedButton1, SpeedButton2, Button1, DBGrid2;
};

// Reads the present state by component name. Actions need their own lookup because QAction is not
// a QWidget, and a widget also counts as disabled when its parent is.
EstadoControles estado(TF_EditorTeste& editor)
{
    auto ativo = [&](const char* nome) { return ui::component<QWidget>(editor, nome).isEnabled(); };
    auto acao = [&](const char* nome) { return ui::component<QAction>(editor, nome).isEnabled(); };
    return {ativo("B_Novo"),    ativo("B_Grava"),      ativo("B_Sair"),       acao("Novo1"),
            acao("Grava1"),     acao("Sair1"),         acao("Adiciona1"),     acao("Acao1"),
            ativo("SpeedButton1"), ativo("SpeedButton2"), ativo("Button1"),
            !ui::component<ui::DataGrid>(editor, "DBGrid2").readOnly()};
}

// Compares member by member, so a failure names the control concerned.
void esperaEstado(const EstadoControles& obtido, const EstadoControles& esperado)
{
    EXPECT_EQ(obtido.B_Novo, esperado.B_Novo);
    EXPECT_EQ(obtido.B_Grava, esperado.B_Grava);
    EXPECT_EQ(obtido.B_Sair, esperado.B_Sair);
    EXPECT_EQ(obtido.Novo1, esperado.Novo1);
    EXPECT_EQ(obtido.Grava1, esperado.Grava1);
    EXPECT_EQ(obtido.Sair1, esperado.Sair1);
    EXPECT_EQ(obtido.Adiciona1, esperado.Adiciona1);
    EXPECT_EQ(obtido.Acao1, esperado.Acao1);
    EXPECT_EQ(obtido.SpeedButton1, esperado.SpeedButton1);
    EXPECT_EQ(obtido.SpeedButton2, esperado.SpeedButton2);
    EXPECT_EQ(obtido.Button1, esperado.Button1);
    EXPECT_EQ(obtido.DBGrid2, esperado.DBGrid2);
}

// Shows the editor twice in view-only mode and then starts a new record, to prove that the states
// saved the first time are the ones given back.
TEST_F(DetailGrid2Test, ViewOnlyDisablesCommandsAndNovoRegistroGivesBackExactlyThose)
{
    // The user is switched before the list is created, so the form is built and shown under the
    // restricted session.
    conecta("CONSULTA");
    lista(1);
    const std::string original = nomeGravado(1);
    dialogos().operate([&](QDialog& form) {
        esperaEstado(estado(editor()), {.B_Novo = false, .B_Grava = false, .B_Sair = true, .Novo1 = false,
                                        .Grava1 = false, .Sair1 = true, .Adiciona1 = false, .Acao1 = false,
                                        .SpeedButton1 = false, .SpeedButton2 = false, .Button1 = true,
                                        .DBGrid2 = false});
        EXPECT_EQ(editor().SavedObjectsCount, 12) << "the show handler and eleven controls";
        // The edit box still accepts typing here, so leaving has to cancel the change and not just
        // find nothing to do.
        digita(*editor().tela.DBEdit1, "Digitado sem direito");
        clica(form, "B_Sair");
        EXPECT_FALSE(form.isVisible()) << "no question in view-only mode";
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(textos().state(), data::DataSetState::Browse);
    EXPECT_EQ(textos().fieldByName("NOME").asString(), original) << "what was typed is cancelled";
    EXPECT_FALSE(perguntou(Kind::YesNoCancel));

    // A second view-only showing keeps the states saved before the first one.
    dialogos().operate([](QDialog&) {});
    // If this showing saved the states again, it would store the already disabled ones, and
    // NovoRegistro would then give back disabled commands.
    lista_->B_AlteraClick();

    dialogos().operate([&](QDialog&) {
        // SpeedButton2 is expected off even now, so giving back means returning each control to
        // its saved state and not simply enabling all of them.
        esperaEstado(estado(editor()), {.B_Novo = true, .B_Grava = true, .B_Sair = true, .Novo1 = true,
                                        .Grava1 = true, .Sair1 = true, .Adiciona1 = true, .Acao1 = true,
                                        .SpeedButton1 = true, .SpeedButton2 = false, .Button1 = true,
                                        .DBGrid2 = true});
        EXPECT_EQ(editor().SavedObjectsCount, 0);
    });
    editor().NovoRegistro(textos());
    EXPECT_FALSE(textos().updatesPending()) << "the unsaved new record is cancelled";
}

TEST_F(DetailGrid2Test, ConsultaRegistroDisablesSavingAndEnablesItAfterwards)
{
    lista(1);
    // Disabled beforehand, yet expected enabled after ConsultaRegistro. Unlike the view-only path,
    // this one switches the saving commands on at the end whatever their earlier state.
    editor().findChild<QToolButton*>("B_Grava")->setEnabled(false);
    dialogos().operate([&](QDialog&) {
        for (const char* nome : {"B_Grava", "B_Novo"})
            EXPECT_FALSE(ui::component<QWidget>(editor(), nome).isEnabled()) << nome;
        for (const char* nome : {"Grava1", "Novo1"})
            EXPECT_FALSE(ui::component<QAction>(editor(), nome).isEnabled()) << nome;
        EXPECT_EQ(textos().state(), data::DataSetState::Browse);
    });

    editor().ConsultaRegistro(textos());

    for (const char* nome : {"B_Grava", "B_Novo"})
        EXPECT_TRUE(ui::component<QWidget>(editor(), nome).isEnabled()) << nome;
    for (const char* nome : {"Grava1", "Novo1"})
        EXPECT_TRUE(ui::component<QAction>(editor(), nome).isEnabled()) << nome;
}

TEST_F(DetailGrid2Test, EnterInTheLastColumnOfAGridSelectsTheFirst)
{
    lista(1);
    dialogos().operate([&](QDialog& form) {
        ativa(form);
        ui::DataGrid& grade = *editor().tela.DBGrid2;
        // Adds a second column, so index 1 is the last one and Return there has to wrap to index
        // 0.
        grade.addColumn(coluna("colAssunto", "ASSUNTO", "Assunto"));
        // A widget on a hidden tab page cannot hold the focus, so the page is made current before
        // the grid's view asks for it.
        editor().tela.PageControl1->setCurrentIndex(0);
        grade.view()->setFocus();
        grade.setSelectedColumn(1);

        QTest::keyClick(grade.view(), Qt::Key_Return);

        EXPECT_EQ(grade.selectedColumn(), 0);
        // Return in a dialog can also press its default button; the form must stay open, so the
        // grid has to use up the key.
        EXPECT_TRUE(form.isVisible());
    });

    editor().ConsultaRegistro(textos());
}

} // namespace
