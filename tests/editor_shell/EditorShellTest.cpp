#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/Commands.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/DataLookupComboBox.h"
#include "platform/ui/Language.h"
#include "platform/ui/TestDialogs.h"
#include "src/host/U_RotinasBanco.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/lookup/PesquisasGlobais.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"
#include "src/supplies_parameters/U_Parametros_Materiais_Detalhe.h"
#include "tests/common/EditorFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The editor ready before each test, for the demo user.
class EditorShell : public EditorFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the login and the editor build on what it prepares.
        EditorFixture::SetUp();
        login();
        abreEditor();
    }

    // The lookup dialog's next showing: records its statement and picks the row whose
    // code is `codigo`, or cancels when it is empty.
    void escolheNaPesquisa(std::string codigo, std::string* sql = nullptr)
    {
        // The callback runs later, when the dialog shows, so call this before the action that
        // opens the lookup. `codigo` is captured by copy, but `sql` is a bare pointer: the string
        // behind it must live until the dialog has been handled.
        dialogs().operate([codigo, sql](QDialog& dialog) {
            QApplication::processEvents();
            // The cast is unchecked, so the next dialog to appear has to be the global lookup and
            // no other.
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(dialog);
            if (sql)
                *sql = pesquisa.Query.sqlText();
            if (codigo.empty()) {
                ui::click(*pesquisa.ui.B_Cancela);
                return;
            }
            // The search goes by the first column of the list, whatever its name, so a list used
            // with this helper needs its code there. A failed ASSERT leaves only this callback,
            // not the test that queued it.
            ASSERT_TRUE(pesquisa.Query.locate(pesquisa.Query.field(0).fieldName(), {data::Variant(codigo)}))
                << codigo;
            ui::click(*pesquisa.ui.B_OK);
        });
    }
};

// Every text a user reads on the window, by control name (tab titles by position).
std::map<std::string, QString> textos(const QWidget& janela)
{
    std::map<std::string, QString> lidos;
    for (const QLabel* rotulo : janela.findChildren<QLabel*>())
        lidos[rotulo->objectName().toStdString()] = rotulo->text();
    for (const QAbstractButton* botao : janela.findChildren<QAbstractButton*>())
        lidos[botao->objectName().toStdString()] = botao->text();
    for (const QGroupBox* grupo : janela.findChildren<QGroupBox*>())
        lidos[grupo->objectName().toStdString()] = grupo->title();
    // Tab titles belong to no named widget, so they get keys made of the tab widget's name and the
    // position, such as "PageControl1#0" for its first tab.
    for (const QTabWidget* abas : janela.findChildren<QTabWidget*>())
        for (int aba = 0; aba < abas->count(); ++aba)
            lidos[abas->objectName().toStdString() + "#" + std::to_string(aba)] = abas->tabText(aba);
    // Controls without an object name all overwrite one another under the empty key, which
    // therefore holds nothing comparable between two windows.
    lidos.erase("");
    return lidos;
}

// The language the session started with comes back after each test.
class Idioma {
public:
    // Restoring in the destructor also covers a test that a failed ASSERT leaves early. Portuguese
    // is a fixed choice here; the language active at construction is not remembered.
    ~Idioma() { ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::Portuguese); }
    void muda(ui::Language idioma) { ui::LanguageDispatcher::instance().setActiveLanguage(idioma); }
};

// Compares two windows: one built in the target language, and one built in another language and
// switched while alive. A text set only at construction shows up as a difference between the two
// maps.
TEST_F(EditorShell, EveryTabFollowsALiveLanguageChange)
{
    using ui::Language;
    // Each of the three languages is once the starting one and once the target.
    const std::pair<Language, Language> trocas[] = {
        {Language::Portuguese, Language::English},
        {Language::Spanish, Language::Portuguese},
        {Language::English, Language::Spanish},
    };
    Idioma idioma;
    for (const auto& [inicial, final] : trocas) {
        idioma.muda(final);
        // This window is a temporary, destroyed at the end of the statement; the map keeps its own
        // copies of the texts. It must be built after the switch to `final`, so that its texts
        // never need a live change.
        const std::map<std::string, QString> esperados = textos(TF_Parametros_Materiais_Detalhe(DS_Parametros));
        idioma.muda(inicial);
        TF_Parametros_Materiais_Detalhe trocado(DS_Parametros);
        // The change under test: `trocado` already exists in the initial language and has to
        // follow it.
        idioma.muda(final);
        const std::map<std::string, QString> lidos = textos(trocado);
        ASSERT_EQ(lidos.size(), esperados.size());
        // A name missing from the switched window makes `at` throw, which gtest reports as a
        // failure of the test.
        for (const auto& [nome, texto] : esperados)
            EXPECT_EQ(lidos.at(nome), texto) << nome << " kept the language it was built in ("
                                             << int(inicial) << " to " << int(final) << ")";
    }
}

TEST_F(EditorShell, ScrollingWithTheEditorClosedLeavesTheBarCodeRecordsAlone)
{
    // Reading and blocking on in company 1's record; company 3's blocks without reading.
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_BARRAS_SAIDA_MATERIAL = 1, "
                     "BLOQUEAR_REQUISI_ERRO_LEITURA = 1 WHERE ID_PARAMETRO_MATERIAIS = 1");
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_BARRAS_SAIDA_MATERIAL = 0, "
                     "BLOQUEAR_REQUISI_ERRO_LEITURA = 1 WHERE ID_PARAMETRO_MATERIAIS = 3");
    // Reopening makes the dataset read the rows updated above; the records it already holds would
    // still carry the old values.
    Q_Parametros.close();
    Q_Parametros.open();
    // Going back and forth enters and leaves both records, and ends on company 3's, where reading
    // is off and blocking is on. The "1" expected below is that record's blocking flag, unchanged
    // by the scrolling.
    for (int id : {1, 3, 1, 3})
        ASSERT_TRUE(Q_Parametros.locate("ID_PARAMETRO_MATERIAIS", {data::Variant(id)}));
    EXPECT_TRUE(erros.empty()) << erros.front();
    // Still browsing means that the scrolling put no record into edit.
    EXPECT_EQ(Q_Parametros.state(), data::DataSetState::Browse);
    EXPECT_EQ(valor("BLOQUEAR_REQUISI_ERRO_LEITURA"), "1");
}

TEST_F(EditorShell, NewRecordStartsWithoutCompanyAndRefusesOneAlreadyConfigured)
{
    novo([&] {
        auto& empresa = controle<ui::DataLookupComboBox>("DBLookupComboBox1");
        EXPECT_TRUE(empresa.isEnabled());
        EXPECT_EQ(empresa.keyValue(), data::Variant(-1));
        EXPECT_EQ(empresa.currentIndex(), -1);
        EXPECT_TRUE(Q_Parametros.fieldByName("CODIGO_EMPRESA").isNull());
        EXPECT_EQ(controle<QTabWidget>("PageControl1").currentWidget(), &controle("TabSheet1"));

        // Picked from the open list with the keyboard; the check runs as the list closes.
        auto escolhe = [&](int codigo) {
            const int linha = empresa.findText(QString::asprintf("%02d)", codigo), Qt::MatchContains);
            ASSERT_GE(linha, 0) << codigo;
            empresa.setFocus();
            empresa.showPopup();
            ASSERT_TRUE(empresa.view()->isVisible());
            QTest::keyClick(empresa.view(), Qt::Key_Home);
            for (int passo = 0; passo < linha; ++passo)
                QTest::keyClick(empresa.view(), Qt::Key_Down);
            QTest::keyClick(empresa.view(), Qt::Key_Return);
            QApplication::processEvents();
        };
        escolhe(1);
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].kind, Kind::Error);
        EXPECT_EQ(chamadas()[0].text, "Já existe cadastro de Parâmetros Materiais para esta empresa !");
        EXPECT_TRUE(Q_Parametros.fieldByName("CODIGO_EMPRESA").isNull());
        EXPECT_EQ(empresa.keyValue(), data::Variant(-1));

        escolhe(4);
        EXPECT_EQ(chamadas().size(), 1u) << "a free company is taken without a word";
        EXPECT_EQ(valor("CODIGO_EMPRESA"), "4");
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// The disabled selector shows the record's company as the list of a new record names it;
// the same editor then offers every company again for a new record.
TEST_F(EditorShell, ExistingRecordKeepsItsCompanyAndStartsOnThePrinterPort)
{
    QString mostrada;
    altera(1, [&] {
        auto& empresa = controle<ui::DataLookupComboBox>("DBLookupComboBox1");
        EXPECT_FALSE(empresa.isEnabled());
        EXPECT_EQ(editor->FirstTabField, &controle("DBComboBox1"));
        EXPECT_EQ(editor->Contexto().EmpresaSelecionada().toInteger(), 1);
        mostrada = empresa.currentText();
    });
    EXPECT_TRUE(mostrada.contains("01) ")) << mostrada.toStdString();
    novo([&] {
        auto& empresa = controle<ui::DataLookupComboBox>("DBLookupComboBox1");
        EXPECT_GE(empresa.findText(mostrada), 0);
        EXPECT_GE(empresa.findText(QStringLiteral("04) "), Qt::MatchContains), 0);
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// Disabling the selector for an existing record may take its focus away before the
// company list is open: the user chose nothing there, so nothing is checked.
TEST_F(EditorShell, LeavingTheDisabledSelectorChecksNothing)
{
    ASSERT_TRUE(Q_Parametros.locate("ID_PARAMETRO_MATERIAIS", {data::Variant(1)}));
    Q_Parametros.edit();
    auto& empresa = controle<ui::DataLookupComboBox>("DBLookupComboBox1");
    empresa.setEnabled(false);
    ASSERT_EQ(empresa.keyValue().toInteger(), 1);
    // The handler is called directly because no list was opened. With the selector disabled and
    // company 1 still selected, its own existing record must not count as a duplicate.
    EXPECT_NO_THROW(editor->DBLookupComboBox1CloseUp());
    EXPECT_EQ(valor("CODIGO_EMPRESA"), "1");
    // Cancelling leaves no pending edit on the shared dataset.
    Q_Parametros.cancel();
}

TEST_F(EditorShell, F3OpensTheButtonsListAndCancellingChangesNothing)
{
    altera(1, [&] {
        const std::string codigo = valor("REQUISICAO_SAIDA");
        const std::string descricao = valor("DESCRICAO_REQUISICAO");
        std::string peloBotao;
        std::string peloF3;
        // An empty code makes the helper cancel the lookup after recording its statement.
        escolheNaPesquisa({}, &peloBotao);
        ui::click(controle<QAbstractButton>("b_Requisicao"));
        escolheNaPesquisa({}, &peloF3);
        auto& edit = controle<ui::DataEdit>("DBEdit2");
        mostraAbaDe(edit);
        QTest::keyClick(&edit, Qt::Key_F3);
        // Without this check, two statements that were never recorded would compare equal and the
        // next line would prove nothing.
        EXPECT_FALSE(peloBotao.empty());
        EXPECT_EQ(peloF3, peloBotao);
        EXPECT_EQ(valor("REQUISICAO_SAIDA"), codigo);
        EXPECT_EQ(valor("DESCRICAO_REQUISICAO"), descricao);
        // Two lookups have been shown by now, so this expects no message from either cancellation.
        EXPECT_TRUE(chamadas().empty());
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// For this field F3 does not depend on the button being enabled. The opposite rule, set by
// `SoHabilitado`, is tested at the end with the stand-alone field.
TEST_F(EditorShell, F3ReachesADisabledButton)
{
    altera(1, [&] {
        controle("b_Requisicao").setEnabled(false);
        escolheNaPesquisa("3");
        auto& edit = controle<ui::DataEdit>("DBEdit2");
        mostraAbaDe(edit);
        QTest::keyClick(&edit, Qt::Key_F3);
        EXPECT_EQ(valor("REQUISICAO_SAIDA"), "3");
        EXPECT_EQ(valor("DESCRICAO_REQUISICAO"), "Entrada com entrada - Consumo Interno");
    });
}

TEST_F(EditorShell, APickThatDoesNotFitIsRefusedAtOnce)
{
    altera(1, [&] {
        // Code 1 is an entry of classification "Entrada": the return must be a "D"/"S" one.
        escolheNaPesquisa("21");
        ui::click(controle<QAbstractButton>("b_dev_entrada"));
        EXPECT_TRUE(chamadas().empty()) << "a fitting pick";
        EXPECT_EQ(valor("DESCRICAO_DEVOL_ENTRADA"), "Devolução com saída - Compra para Estoque");

        // The same field, this time by typing: code 1 exists but is of the wrong classification,
        // so it is refused with the message and without undoing what was typed.
        digita("DBEdit10", "1");
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].kind, Kind::Error);
        EXPECT_EQ(chamadas()[0].text, "É necessário informar um tipo de movimentação que a \"Classificação\" seja "
                                       "\"Devolução\" e a \"Operação\" de \"Saída\" !");
        EXPECT_EQ(valor("TIPO_MOV_DEVOLUCAO_ENTRADA"), "1") << "the code stays as typed";
        // `focusWidget` gives the focus child of the editor even when its window is not the active
        // one, which `hasFocus` would require.
        EXPECT_EQ(editor->focusWidget(), &controle("DBEdit10"));
    });
}

// One row of the exit-check table: the text typed into an edit, the description field to read
// afterwards, what it must hold, and the message expected, if any.
struct CasoSaida {
    const char* edit;
    QString digitado;
    const char* coluna;
    const char* descricao;
    std::string descricaoEsperada; // "=" keeps the one shown before
    const char* mensagem;          // nullptr: none
};

// Runs each row on company 1's record: type, leave the edit, then compare description and message.
// For DBEdit21, code 1 gives an empty description and code 5 gives "Entrada com saída - Compra
// para Estoque", both without a message.
TEST_F(EditorShell, ExitChecksKeepDescriptionsRight)
{
    const std::vector<CasoSaida> casos{
        // Plain: clearing keeps the old description; a code of another operation shows none.
        {"DBEdit2", "", "REQUISICAO_SAIDA", "DESCRICAO_REQUISICAO", "=", nullptr},
        {"DBEdit21", "1", "SAIDA_BALANCO", "DESCRICAO_SAIDA", "", nullptr},
        {"DBEdit21", "5", "SAIDA_BALANCO", "DESCRICAO_SAIDA", "Entrada com saída - Compra para Estoque", nullptr},
        // Required: clearing clears the description.
        {"edtMotivoInativarInclusao", "", "ID_MOTIVO_INATIVAR_INCLUSAO", "DESC_MOTIVO_INATIVAR_INCLUSAO", "", nullptr},
        {"edtMotivoInativarAlteracao", "999", "ID_MOTIVO_INATIVAR_ALTERACAO", "DESC_MOTIVO_INATIVAR_ALTERACAO", "",
         "Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!"},
        // Movement types under a filter; 0 is the empty code of the maintenance type.
        {"edTipoManutencao", "0", "TP_MOV_OS_MANUT_INDUSTRIAL", "DESCRICAO_MV_MANUTENCAO", "", nullptr},
        {"edTipoManutencao", "34", "TP_MOV_OS_MANUT_INDUSTRIAL", "DESCRICAO_MV_MANUTENCAO", "",
         "É Necessário Informar um Tipo de Movimentação que esteja marcado: \"Saída\", \"Manutenção Industrial\" e "
         "\"Informar Ordem de Serviço\"!"},
        {"edTipoManutencao", "33", "TP_MOV_OS_MANUT_INDUSTRIAL", "DESCRICAO_MV_MANUTENCAO",
         "Saída para Ordem de Serviço Industrial", nullptr},
        {"DBEditRetMatREq", "5", "TP_MOV_RETORNO_MATERIAL", "DESC_TIPO_RETMAT", "",
         "Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por favor verifique se "
         "o Tipo de Movimentação Informado é de Entrada!"},
        // Species' cost flags.
        {"edtAjusteEntrada", "2", "TIPO_MOV_AJUSTE_ENTRADA", "DESCRICAO_AJUSTE_ENTRADA",
         "Entrada com entrada - Bonificação", nullptr},
        {"edtAjusteSaida", "9", "TIPO_MOV_AJUSTE_SAIDA", "DESCRICAO_AJUSTE_SAIDA", "",
         "É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e a \"Operação\" "
         "seja de \"Saída\" !"},
        {"edtMotivoInativarInclusao", "4", "ID_MOTIVO_INATIVAR_INCLUSAO", "DESC_MOTIVO_INATIVAR_INCLUSAO", "",
         "Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!"},
        {"edtMotivoInativarInclusao", "2", "ID_MOTIVO_INATIVAR_INCLUSAO", "DESC_MOTIVO_INATIVAR_INCLUSAO",
         "Aguardando Aprovação Fiscal", nullptr},
        // Plain, unconditional: an unknown code leaves no description.
        {"DBEdit6", "XX", "CODIGO_ESPECIE", "DESCRICAO", "", nullptr},
        {"DBEdit18", "3", "ID_LAYOUT_ETQ_MATERIAL", "DESCRICAO_LAYOUT_EXP", "=",
         "O Layout (3) encontra-se inativo! Por favor, verifique! "},
        {"DBEdit18", "2", "ID_LAYOUT_ETQ_MATERIAL", "DESCRICAO_LAYOUT_EXP", "Etiqueta de Gôndola", nullptr},
        {"edtNotasReferenciadas", "999", "TIPO_MOV_NOTA_REFERENCIADA", "desc_tipo_movimento_ref", "",
         "É necessário informar um tipo de movimentação para Notas Referenciadas!"},
    };
    // The motives can be typed only with the workflow on.
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_WORKFLOW_PRODUTOS = 1 "
                     "WHERE ID_PARAMETRO_MATERIAIS = 1");
    Q_Parametros.close();
    Q_Parametros.open();
    for (const CasoSaida& caso : casos) {
        SCOPED_TRACE(std::string(caso.edit) + " <- " + caso.digitado.toStdString());
        altera(1, [&] {
            // Read before typing, as the value that a row with "=" must still show. Clearing
            // DBEdit2 is such a row, and so is the inactive layout 3, which also brings a message.
            const std::string antes = valor(caso.descricao);
            // Drops whatever was shown up to here, so that the count below covers only this row's
            // typing.
            dialogs().clearCalls();
            digita(caso.edit, caso.digitado);
            EXPECT_EQ(valor(caso.descricao), caso.descricaoEsperada == "=" ? antes : caso.descricaoEsperada);
            if (caso.mensagem) {
                ASSERT_EQ(chamadas().size(), 1u);
                EXPECT_EQ(chamadas()[0].text.toStdString(), caso.mensagem);
            } else {
                // The index is evaluated only when the expectation fails, that is, when there is
                // at least one call to print.
                EXPECT_TRUE(chamadas().empty()) << chamadas()[0].text.toStdString();
            }
        });
    }
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(EditorShell, TheTitleSpeciesAlsoFillsItsSequence)
{
    altera(1, [&] {
        // One code fills two fields: "NF" brings the description "Nota Fiscal" and the sequence 2.
        // Clearing the code must empty both, or the record would keep the sequence of a species it
        // no longer names.
        digita("DBEdit6", "NF");
        EXPECT_EQ(valor("DESCRICAO"), "Nota Fiscal");
        EXPECT_EQ(valor("SEQUENCIAL_ESPECIE_DEFAULT"), "2");
        digita("DBEdit6", "");
        EXPECT_TRUE(Q_Parametros.fieldByName("DESCRICAO").isNull());
        EXPECT_TRUE(Q_Parametros.fieldByName("SEQUENCIAL_ESPECIE_DEFAULT").isNull());
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(EditorShell, AWarehouseOfAnotherCompanyIsClearedWithItsDescription)
{
    altera(3, [&] {
        // Establishes that a description was there, so the null expected at the end can only come
        // from the refusal.
        EXPECT_EQ(valor("DESCRICAO_ALMOXARIFADO_RESERVA"), "Almoxarifado de Manutenção");
        digita("edtAlmoxarifadoReserva", "11");
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].kind, Kind::Warning);
        EXPECT_EQ(chamadas()[0].text, "Atenção! Almoxarifado não localizado. Por favor verifique!");
        // Unlike the movement types, where a refused code stays as typed, a refused warehouse is
        // removed from the record together with its description.
        EXPECT_TRUE(Q_Parametros.fieldByName("ALMOXARIFADO_RESERVA").isNull());
        EXPECT_TRUE(Q_Parametros.fieldByName("DESCRICAO_ALMOXARIFADO_RESERVA").isNull());
    });
}

TEST_F(EditorShell, CancellingPendingRequisitionsAsksOnceAndNoLeavesItOff)
{
    altera(1, [&] {
        auto& cancela = controle<QCheckBox>("DBCheckBox10");
        mostraAbaDe(cancela);
        EXPECT_FALSE(controle("DBEdit20").isEnabled()) << "no days without the cancellation";

        // The answer is queued before the click because the question is asked while the click is
        // being handled.
        dialogs().answer(ui::Answer::No);
        cancela.click();
        ASSERT_EQ(chamadas().size(), 1u);
        EXPECT_EQ(chamadas()[0].kind, Kind::Confirmation);
        EXPECT_EQ(chamadas()[0].text, "As requisições não atendidas serão canceladas automaticamente a partir do "
                                       "próximo dia. Confirma a operação ?");
        // No undoes the tick itself: the box, its column and the days are all back to off, and the
        // time edit stays disabled.
        EXPECT_FALSE(cancela.isChecked());
        EXPECT_EQ(valor("CANCELAR_REQUISICAO_AUTOMATIC"), "0");
        EXPECT_EQ(valor("DIAS_REQUISICAO"), "0");
        EXPECT_FALSE(controle("edtHoraExecCancelaRequisicoes").isEnabled());

        dialogs().answer(ui::Answer::Yes);
        cancela.click();
        EXPECT_TRUE(cancela.isChecked());
        EXPECT_TRUE(controle("DBEdit20").isEnabled());
        EXPECT_TRUE(controle("edtHoraExecCancelaRequisicoes").isEnabled());
        // After Yes the cursor moves to the number of days, which has just become enabled.
        EXPECT_EQ(editor->focusWidget(), &controle("DBEdit20"));
        cancela.click();
        // One question for the No and one for the Yes make two; the last click, which unticks the
        // box, must not add a third.
        EXPECT_EQ(chamadas().size(), 2u) << "unchecking never asks";
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// An empty `gravado` means that the field must be null. With `recusada` set, `gravado` is the time
// stored before the typing, which has to survive it.
struct CasoHora {
    QString digitado;
    std::optional<double> gravado;
    bool recusada = false;
};

// The mask takes a one-digit hour with a leading blank; a time outside the day is refused
// and the cursor stays in the edit, with the stored time as it was.
TEST_F(EditorShell, TypedTimesAreKeptAsFractionsOfADay)
{
    // A time is stored as hours divided by 24: 06:30 is 6.5 / 24 = 0.2708333333. The refused rows
    // expect 0.25, or 06:00, the time already in company 3's record.
    const std::vector<CasoHora> casos{{"0630", 0.2708333333},
                                      {" 630", 0.2708333333},
                                      {"", std::nullopt},
                                      {"2500", 0.25, true},
                                      {"9999", 0.25, true}};
    for (const CasoHora& caso : casos) {
        SCOPED_TRACE(caso.digitado.toStdString());
        altera(3, [&] {
            dialogs().clearCalls();
            digita("edtHoraExecucaoJobReserva", caso.digitado);
            const data::Field& hora = Q_Parametros.fieldByName("HR_EXECUCAO_RESERVA");
            // Stops the case here if null and value are mixed up, before the field is read as a
            // number.
            ASSERT_EQ(hora.isNull(), !caso.gravado);
            if (caso.gravado)
                EXPECT_NEAR(hora.asFloat(), *caso.gravado, 1e-9);
            // The edit keeps the focus exactly when the time is refused; an accepted or cleared
            // time lets it go.
            EXPECT_EQ(controle<QWidget>("edtHoraExecucaoJobReserva").hasFocus(), caso.recusada);
            const auto mostradas = chamadas();
            ASSERT_EQ(mostradas.size(), caso.recusada ? 1u : 0u);
            if (caso.recusada)
                EXPECT_EQ(mostradas[0].text, QStringLiteral("não é uma hora válida!"));
        });
    }
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// The scratch rows the show writes (the allowed financial-return kinds, the barcode
// materials) are the session's own and never reach the database's tables.
TEST_F(EditorShell, ShowingTheEditorWritesNothingToTheDatabase)
{
    // Taken before the showing, so that anything the showing itself writes to the database makes
    // the comparison fail.
    const std::string before = writesSoFar();
    altera(3, [&] {
        // Proves that the showing did write its scratch rows; otherwise the unchanged write record
        // would hold trivially.
        EXPECT_GT(std::get<std::int64_t>(scalar("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN")), 0);
    });
    EXPECT_EQ(writesSoFar(), before);
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(EditorShell, TabSwitchesFollowTheirSwitch)
{
    altera(1, [&] {
        auto& desconto = controle<QCheckBox>("DBCheckBox3");
        mostraAbaDe(desconto);
        // `setChecked` brings the box to a known state whatever the record holds, and does not
        // emit `clicked`. The `click` that follows is then certain to be the unticking under test.
        desconto.setChecked(true);
        EXPECT_TRUE(controle("DBEdit5").isEnabled());
        desconto.click();
        EXPECT_FALSE(controle("DBEdit5").isEnabled());
        EXPECT_EQ(valor("PERCENTUAL_DESCONTO_CUSTO"), "0");

        auto& workflow = controle<QCheckBox>("ckbUtilizaWorkflowProduto");
        mostraAbaDe(workflow);
        workflow.setChecked(true);
        // A motive is filled in first, so that the nulls expected after switching the workflow off
        // show a real clearing.
        digita("edtMotivoInativarInclusao", "1");
        EXPECT_EQ(valor("DESC_MOTIVO_INATIVAR_INCLUSAO"), "Cadastro Incompleto");
        workflow.click();
        EXPECT_TRUE(controle<QLineEdit>("edtMotivoInativarInclusao").isReadOnly());
        EXPECT_FALSE(controle("btnMotivoInativarAlteracao").isEnabled());
        EXPECT_TRUE(Q_Parametros.fieldByName("ID_MOTIVO_INATIVAR_INCLUSAO").isNull());
        EXPECT_TRUE(Q_Parametros.fieldByName("DESC_MOTIVO_INATIVAR_INCLUSAO").isNull());
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

TEST_F(EditorShell, UncheckingThePreventiveReservationKeepsItsValuesReadOnly)
{
    altera(3, [&] {
        EXPECT_FALSE(controle<QLineEdit>("edtAlmoxarifadoReserva").isReadOnly());
        // In contrast to the workflow switch, turning this one off only locks the edits: warehouse
        // 32, 7 days and the time 0.25 stay in the record.
        marca("ckbGerarReservaMateriaisExecucaoPreventivas", false);
        for (const char* edit : {"edtAlmoxarifadoReserva", "edtDiasExecucaoReserva", "edtHoraExecucaoJobReserva"})
            EXPECT_TRUE(controle<QLineEdit>(edit).isReadOnly()) << edit;
        EXPECT_FALSE(controle("btnAlmoxarifadoReserva").isEnabled());
        EXPECT_EQ(valor("ALMOXARIFADO_RESERVA"), "32");
        EXPECT_EQ(valor("DIAS_EXECUCAO_RESERVA"), "7");
        // Exact equality is fine here because 0.25 has an exact binary representation.
        EXPECT_EQ(campo("HR_EXECUCAO_RESERVA").asFloat(), 0.25);
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// Each showing sets the fields of the workflow motives and of the automatic cancellation
// from the record shown, not from the one shown before.
TEST_F(EditorShell, AShowingFollowsTheSwitchesOfItsRecord)
{
    // Shows company 1 first, with both switches off, so that the second showing starts from locked
    // controls and has to unlock them itself.
    altera(1, [&] {
        EXPECT_TRUE(controle<QLineEdit>("edtMotivoInativarInclusao").isReadOnly());
        EXPECT_FALSE(controle("btnMotivoInativarAlteracao").isEnabled());
        EXPECT_FALSE(controle("DBEdit20").isEnabled());
        EXPECT_FALSE(controle("edtHoraExecCancelaRequisicoes").isEnabled());
    });
    session->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_WORKFLOW_PRODUTOS = 1, "
                     "CANCELAR_REQUISICAO_AUTOMATIC = 1, DIAS_REQUISICAO = 15 WHERE ID_PARAMETRO_MATERIAIS = 3");
    Q_Parametros.close();
    Q_Parametros.open();
    altera(3, [&] {
        EXPECT_FALSE(controle<QLineEdit>("edtMotivoInativarInclusao").isReadOnly());
        EXPECT_TRUE(controle("btnMotivoInativarAlteracao").isEnabled());
        EXPECT_TRUE(controle("DBEdit20").isEnabled());
        EXPECT_TRUE(controle("edtHoraExecCancelaRequisicoes").isEnabled());
        EXPECT_EQ(valor("DIAS_REQUISICAO"), "15");
        // The cancellation is on in this record, yet loading it must not bring up the question
        // meant for a user's click.
        EXPECT_TRUE(chamadas().empty()) << "a loaded switch asks nothing";
    });
    EXPECT_EQ(erros, std::vector<std::string>{});
}

// The kinds that no field of these tabs uses, on a small form of one code field over
// the title species.
class CampoCodigoAvulso : public EditorShell {
protected:
    // Completes the field description and builds the form. The caller sets only what varies: the
    // kind of check, the columns to fetch and where they go. The record is located but left
    // browsing, so a test that types has to call `edit` itself.
    void monta(TCampoCodigo campo)
    {
        auto* layout = new QHBoxLayout(&tela);
        edit = new ui::DataEdit;
        // Has to match `campo.Edit`; the button and the label are likewise named after the strings
        // used in the field description.
        edit->setObjectName("edtCodigo");
        botao = new QToolButton;
        botao->setObjectName("btnCodigo");
        rotulo = new QLabel;
        rotulo->setObjectName("txtCodigo");
        layout->addWidget(edit);
        layout->addWidget(botao);
        layout->addWidget(rotulo);
        edit->bind(DS_Parametros, "CODIGO_ESPECIE");
        campo.Edit = "edtCodigo";
        campo.Botao = "btnCodigo";
        // The code is the first column, the one `escolheNaPesquisa` searches by.
        campo.Lista = Texto("SELECT codigo_especie \"Código\", descricao \"Descrição\" FROM zelta_fin.especie_titulo");
        campo.Tabela = "zelta_fin.especie_titulo";
        campo.ColunaBusca = "codigo_especie";
        campo.ColunaCodigo = "CODIGO_ESPECIE";
        campo.ColunaDescricao = "DESCRICAO";
        campo.Mensagem = "Espécie não localizada";
        pesquisa = new PesquisaCampoCodigo(tela, [this]() -> data::Query& { return Q_Parametros; }, {campo});
        tela.show();
        ASSERT_TRUE(Q_Parametros.locate("ID_PARAMETRO_MATERIAIS", {data::Variant(1)}));
    }

    // Types a text and leaves the field. Selecting everything first makes the text replace the old
    // code; an empty text becomes a Delete, since there are no keys to click.
    void sai(const QString& texto)
    {
        edit->setFocus();
        edit->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
        // The exit is a hand-made event, so the check does not depend on a real change of focus or
        // on which window is active. `sendEvent` delivers it at once, so the event may live on the
        // stack.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &saida);
    }

    void TearDown() override
    {
        // The form is a member and outlives this method, so the edit is detached from the data
        // source before the base fixture is taken down. Each test must have called `monta`, or
        // `edit` would be null here.
        edit->unbind();
        EditorShell::TearDown();
    }

    // Owns the edit, the button and the label once they are in its layout; the pointers below do
    // not own them.
    QWidget tela;
    ui::DataEdit* edit = nullptr;
    QToolButton* botao = nullptr;
    QLabel* rotulo = nullptr;
    PesquisaCampoCodigo* pesquisa = nullptr;
};

TEST_F(CampoCodigoAvulso, RequiredWithKeyFillsBothColumnsOrClearsBoth)
{
    TCampoCodigo campo;
    campo.Verificacao = TVerificacao::ObrigatorioComChave;
    // The columns are fetched in this order: the first goes to the field named in `ColunaChave`,
    // the second to the description. For "AD" that gives 3 and "Adiantamento".
    campo.Coluna = "SEQUENCIAL_ESPECIE_TITULO, DESCRICAO";
    campo.ColunaChave = "SEQUENCIAL_ESPECIE_DEFAULT";
    monta(campo);
    Q_Parametros.edit();
    sai("AD");
    EXPECT_EQ(valor("SEQUENCIAL_ESPECIE_DEFAULT"), "3");
    EXPECT_EQ(valor("DESCRICAO"), "Adiantamento");
    sai("ZZ");
    ASSERT_EQ(chamadas().size(), 1u);
    EXPECT_EQ(chamadas()[0].kind, Kind::Warning);
    EXPECT_TRUE(Q_Parametros.fieldByName("SEQUENCIAL_ESPECIE_DEFAULT").isNull());
    EXPECT_TRUE(Q_Parametros.fieldByName("DESCRICAO").isNull());
    EXPECT_EQ(valor("CODIGO_ESPECIE"), "ZZ") << "the code stays as typed";
    Q_Parametros.cancel();
}

TEST_F(CampoCodigoAvulso, LabelTextLeavesTheRecordAlone)
{
    TCampoCodigo campo;
    campo.Verificacao = TVerificacao::TextoRotulo;
    campo.Coluna = "DESCRICAO";
    campo.Rotulo = "txtCodigo";
    monta(campo);
    Q_Parametros.edit();
    // Kept to show that the description found goes to the label alone: "RC" puts "Recibo" there
    // and "ZZ" empties it, while the record's field does not change.
    const std::string descricao = valor("DESCRICAO");
    sai("RC");
    EXPECT_EQ(rotulo->text(), "Recibo");
    sai("ZZ");
    EXPECT_EQ(rotulo->text(), "");
    EXPECT_EQ(chamadas().size(), 1u);
    EXPECT_EQ(valor("DESCRICAO"), descricao);
    Q_Parametros.cancel();
}

TEST_F(CampoCodigoAvulso, RequiredEditingOnlyDoesNothingWhileBrowsing)
{
    TCampoCodigo campo;
    campo.Verificacao = TVerificacao::ObrigatorioEmEdicao;
    campo.Coluna = "DESCRICAO";
    monta(campo);
    // Called directly, without `edit` before it: in browse state this kind of check must neither
    // show a message nor start an edit.
    pesquisa->VerificaSaida("edtCodigo");
    EXPECT_TRUE(chamadas().empty());
    EXPECT_EQ(Q_Parametros.state(), data::DataSetState::Browse);
}

TEST_F(CampoCodigoAvulso, EnabledOnlyActionStopsWhileItsControlIsDisabled)
{
    TCampoCodigo campo;
    campo.Verificacao = TVerificacao::Simples;
    campo.Coluna = "DESCRICAO";
    campo.SoHabilitado = true;
    monta(campo);
    Q_Parametros.edit();
    // No choice is queued yet, so the first F3 must open nothing. The lookup is scripted only
    // after the button is enabled again.
    botao->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_TRUE(dialogs().calls().empty()) << "no list while the button is disabled";
    botao->setEnabled(true);
    escolheNaPesquisa("NF");
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(valor("CODIGO_ESPECIE"), "NF");
    EXPECT_EQ(valor("DESCRICAO"), "Nota Fiscal");
    Q_Parametros.cancel();
}

} // namespace
