/*
 * Drives the purchasing tab inside the real modal editor and checks its enabling rules, field
 * validations, lookups and the rows it writes. A test usually changes demo rows with prepara, then
 * hands a script to edita, which runs it while the editor is open; what must outlast the editor is
 * checked after edita returns. Widgets are reached by object name and record values through the
 * dataset, so a check can compare what is shown with what is held. Modal dialogs are scripted
 * through dialogs(): an answer or an operation has to be set before the click that needs it,
 * because that click does not return until the dialog closes. The recorded calls pile up until
 * clearCalls, so counts and message lists depend on when they were last cleared.
 */
#include "tests/common/EditorFixture.h"

#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/ui/DataCheckBox.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataEdit.h"
#include "platform/ui/DataLabel.h"
#include "platform/ui/DataMemo.h"
#include "platform/ui/DataRadioGroup.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/lookup/C_PesquisaGlobal.h"
#include "src/lookup/C_PesquisaGlobal5.h"
#include "src/supplies_parameters/Aba_Compras.h"

#include <QAction>
#include <QToolButton>

#include <functional>
#include <optional>
#include <set>

namespace {


// Compared as a whole string, so accents and the final full stop matter.
const QString AutoTextoNaoLocalizado = QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique.");

// The purchasing tab of the real editor over the parameter query of a copy of the demo
// database; each test edits one company's record inside the modal editor.
class EditorCompras : public EditorFixture {
protected:
    // Changes to the demo rows go in before the list reads them.
    void prepara(const std::string& sql) { otherSession()->execute(sql); }

    // Runs `roteiro` inside the editor of the company's record.
    void edita(long long empresa, const std::function<void()>& roteiro)
    {
        // Login and editor creation happen once per test. A second edita in the same test reuses
        // the editor object, which is how a test can see what carries over from one opening to the
        // next.
        if (!editor) {
            login();
            abreEditor();
        }
        // std::int64_t and long long can be distinct types, so the cast names the integer type the
        // Variant is built from.
        altera("CODIGO_EMPRESA", data::Variant(std::int64_t(empresa)), roteiro);
    }

    // Dereferences the editor, so it may be called only after edita has created it, in practice
    // from inside a script.
    Aba_Compras& aba() const { return *editor->abaCompras; }
    data::Query& registro() { return Q_Parametros; }

    // Texts of the message boxes shown so far.
    std::vector<QString> mensagens()
    {
        // Holds message boxes only, while dialogs().calls() also counts modal forms. After one
        // refusal inside the editor this list has one text, but calls() has two entries.
        std::vector<QString> textos;
        for (const auto& chamada : chamadas())
            textos.push_back(chamada.text);
        return textos;
    }
};

// Needs two openings of the same record: the first checks bindings, page order, starting pages and
// radio values, and the second checks which page was remembered.
TEST_F(EditorCompras, EveryDataControlOfTheTabFindsItsColumnInTheRecord)
{
    edita(1, [&] {
        int controles = 0;
        // findChildren searches the whole widget tree below the tab, so controls on pages that are
        // not in front are checked too.
        for (QWidget* widget : aba().findChildren<QWidget*>()) {
            // This local hides the fixture's controle() until the end of the loop body, so lookups
            // by name have to stay outside the loop.
            auto* controle = dynamic_cast<ui::DataControl*>(widget);
            if (!controle)
                continue;
            ++controles;
            EXPECT_NE(controle->field(), nullptr)
                << widget->objectName().toStdString() << " -> " << controle->fieldName().toStdString();
        }
        // Keeps the loop from passing without having checked anything, as it would if the cast
        // matched no widget.
        EXPECT_GT(controles, 60);
        EXPECT_EQ(controle<ui::DataMemo>("edtObsSolicitacaoAutomatica").maxLength(), 500);

        // Returns the object names of the pages in tab order, so the comparisons below fail on a
        // moved page as well as on a missing one.
        const auto paginas = [&](const char* abas) {
            std::vector<QString> nomes;
            auto& tabs = controle<QTabWidget>(abas);
            for (int i = 0; i < tabs.count(); ++i)
                nomes.push_back(tabs.widget(i)->objectName());
            return nomes;
        };
        EXPECT_EQ(paginas("PageControl2"), (std::vector<QString>{"tsGeral", "tsMonitoramento", "tsUsuarios"}));
        EXPECT_EQ(paginas("PageControl3"),
                  (std::vector<QString>{"TabSheetSolicitacao", "TabSheet5", "TabSheet7", "TabSheet9"}));
        EXPECT_EQ(paginas("PageControl4"), (std::vector<QString>{"TabSheet6", "TbsParticipantes", "TabSheet8"}));
        EXPECT_EQ(controle<QTabWidget>("PageControl2").currentWidget()->objectName(), "tsGeral");
        EXPECT_EQ(controle<QTabWidget>("PageControl3").currentWidget()->objectName(), "TabSheet5");
        EXPECT_EQ(controle<QTabWidget>("PageControl4").currentWidget()->objectName(), "TbsParticipantes")
            << "the quotation opens on its participants the first time";

        // Radio groups store their item values.
        const struct {
            // item is the index given to the radio group and valor is the text that must then be
            // in coluna. Item 1 of rdgPercentual, for example, has to store D.
            const char* radio;
            int item;
            const char* coluna;
            const char* valor;
        } radios[] = {
            {"DistribUtilCDireta", 1, "EMPENHO_OBJETO_COMPRA_DIRETA", "I"},
            {"DBRdG_FormatoConticaoPagamento", 1, "FORMATO_CONDICAO_PAGAMENTO", "1"},
            {"rdgUnicaSolicitacao", 0, "FORMA_GERA_SOLICITACAO_COMPRA", "A"},
            {"rdgPercentual", 1, "TIPO_TOLERANCIA_PRAZO_PAGTO", "D"},
            {"cxDBRadioGroup1", 2, "METODO_CALC_PRAZO_ENTREGA_OC", "V"},
            {"rdgImprimirPrazoOC", 1, "IMPRIME_PRAZO_PGTO_OC", "P"},
        };
        for (const auto& r : radios) {
            // The field is read straight after the choice, with no post and no change of focus, so
            // the group must write to the record at once.
            controle<ui::DataRadioGroup>(r.radio).setItemIndex(r.item);
            EXPECT_EQ(campo(r.coluna).asString(), r.valor) << r.radio;
        }
        // Leaves the quotation on a page other than its starting one, so that the second opening
        // can tell a remembered page from the default.
        controle<QTabWidget>("PageControl4").setCurrentWidget(&controle("TabSheet8"));
    });
    edita(1, [&] {
        EXPECT_EQ(controle<QTabWidget>("PageControl4").currentWidget()->objectName(), "TabSheet8")
            << "the quotation keeps the sub-page shown last";
    });
    // The macro evaluates the streamed part only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(EditorCompras, OpensWithTheEnablingRulesOfTheRecord)
{
    // Sets the flags to known values so the expectations do not rest on the demo row. Type D with
    // value 5, for instance, must show 5 in edtDiasPrazo and hide edtPercentualPrazo.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET REENVIAR_MONITORAR = 1, TIPO_TOLERANCIA_PRAZO_PAGTO = 'D', "
            "VALOR_TOLERANCIA_PRAZO_PAGTO = 5, UNICA_SOLICITACAO_COMPRA_MAT = 0, PERMITE_BAIXAR_DIVERGENCIA_NE = 0, "
            "UTILIZA_PROCESSO_WEB = 1, UTILIZA_NOTIFY_FOLLOW_UP = 0 WHERE CODIGO_EMPRESA = 3");
    edita(3, [&] {
        EXPECT_TRUE(controle<QWidget>("dbeQtdHrReenvio").isEnabled());
        // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
        // widget on a page that is not in front, so it could not check this rule.
        EXPECT_FALSE(controle<QWidget>("edtDiasPrazo").isHidden());
        EXPECT_EQ(controle<ui::DataEdit>("edtDiasPrazo").text(), "5");
        EXPECT_TRUE(controle<QWidget>("edtPercentualPrazo").isHidden());
        EXPECT_FALSE(controle<QWidget>("rdgUnicaSolicitacao").isEnabled());
        EXPECT_TRUE(controle<QWidget>("gbUtilizaProcessoWEB").isEnabled());
        EXPECT_FALSE(controle<QWidget>("edtAutoTextoFollowUP").isEnabled());
        for (const char* nome : {"b_adiciona_usuario", "b_exclui_usuario", "cxGrid1"})
            EXPECT_FALSE(controle<QWidget>(nome).isEnabled()) << nome;
        // An action has an enabled state of its own, so disabling the buttons and the grid does
        // not cover these menu entries.
        EXPECT_FALSE(controle<QAction>("MenuItem1").isEnabled());
        EXPECT_FALSE(controle<QAction>("MenuItem3").isEnabled());

        // Resend hours need both boxes; the template button stays enabled but idle.
        clica("dbcMonitorarProcessoCompra");
        EXPECT_FALSE(controle<QWidget>("dbeQtdHrReenvio").isEnabled());
        EXPECT_FALSE(controle<QWidget>("DBEAutoTextoMonitorar").isEnabled());
        EXPECT_TRUE(controle<QWidget>("btnAutoTextoMonitorar").isEnabled());
        clica("btnAutoTextoMonitorar");
        // The one recorded call is the modal editor itself; a lookup would make it two.
        EXPECT_TRUE(dialogs().calls().size() == 1) << "no lookup while monitoring is off";
        clica("dbcMonitorarProcessoCompra");
        EXPECT_TRUE(controle<QWidget>("dbeQtdHrReenvio").isEnabled());

        // The box starts clear because PERMITE_BAIXAR_DIVERGENCIA_NE is 0, so one click turns the
        // users grid and its menu entry on.
        clica("DBCheckBox6");
        EXPECT_TRUE(controle<QWidget>("cxGrid1").isEnabled());
        EXPECT_TRUE(controle<QAction>("MenuItem1").isEnabled());
        clica("chbUnicaSolicitacao");
        EXPECT_TRUE(controle<QWidget>("rdgUnicaSolicitacao").isEnabled());
        // The record opened on item 1, stored as D. Going to item 0 must swap the two edits at
        // once, without a save.
        controle<ui::DataRadioGroup>("rdgPercentual").setItemIndex(0);
        EXPECT_TRUE(controle<QWidget>("edtDiasPrazo").isHidden());
        EXPECT_FALSE(controle<QWidget>("edtPercentualPrazo").isHidden());
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(EditorCompras, TemplateFieldsAcceptOnlyTemplatesOfProcessTwo)
{
    // With this flag at 1 gbUtilizaProcessoWEB is enabled, as the opening test shows; the last
    // case types into the web template field.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_PROCESSO_WEB = 1 WHERE CODIGO_EMPRESA = 3");
    // nome is the label text expected after the edit, empty when there is no name to show.
    // recusado expects the not-found message, and focoFica expects the cursor to be held in the
    // edit.
    struct Caso {
        const char* edit;
        const char* rotulo;
        const char* codigo;
        QString nome;
        bool recusado;
        bool focoFica;
    };
    // The cases run in order on one open record. Code 7 fills the label, so 20 has to blank it
    // again, and the empty code must then be accepted without a message. The codes 20 and 21 lie
    // outside the 1 to 11 that the lookup test finds on offer.
    const Caso casos[] = {
        {"DBEditliaprovada", "DBTextdescaprovada", "7", QStringLiteral("Solicitação Aprovada"), false, false},
        {"DBEditliaprovada", "DBTextdescaprovada", "20", {}, true, true},
        {"DBEditliaprovada", "DBTextdescaprovada", "", {}, false, false},
        {"edtAutoTextoOrdemCompra", "txtAutoTextoOrdemCompra", "2", QStringLiteral("Ordem de Compra"), false, false},
        {"edtAutoTextoOrdemCompra", "txtAutoTextoOrdemCompra", "99", {}, true, true},
        {"edtAutoTextoOrdemCompra", "txtAutoTextoOrdemCompra", "", {}, false, false},
        // The web field warns but lets the user go on; the save check refuses the code.
        {"edtAutoTextoProcessoWEB", "txtAutoTextoProcessoWEB", "21", {}, true, false},
    };
    edita(3, [&] {
        for (const Caso& caso : casos) {
            // Drops the editor's own call and the previous case's warning, so the message list
            // below belongs to this case alone.
            dialogs().clearCalls();
            digita(caso.edit, QString::fromLatin1(caso.codigo));
            EXPECT_EQ(controle<QLabel>(caso.rotulo).text(), caso.nome) << caso.edit << " " << caso.codigo;
            EXPECT_EQ(mensagens(), caso.recusado ? std::vector<QString>{AutoTextoNaoLocalizado} : std::vector<QString>{})
                << caso.edit << " " << caso.codigo;
            EXPECT_EQ(controle<QWidget>(caso.edit).hasFocus(), caso.focoFica) << caso.edit << " " << caso.codigo;
        }
        // The last case warned about 21 but did not undo it, so the code is still in the record.
        EXPECT_EQ(campo("ID_AUTO_TEXTO_PROCESSO_WEB").asInteger(), 21);
    });
}

TEST_F(EditorCompras, TemplateLookupListsOnlyProcessTwoAndWritesThePick)
{
    // Starts from template 7 so that the later pick of 9 is a visible change of both code and
    // name.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ID_AUTO_TEXTO_SOL_APROVADA = 7 WHERE CODIGO_EMPRESA = 3");
    edita(3, [&] {
        ASSERT_EQ(controle<QLabel>("DBTextdescaprovada").text(), QStringLiteral("Solicitação Aprovada"));
        std::set<std::int64_t> oferecidos;
        // Registered before the click, because the lookup runs modally inside it.
        dialogs().operate([&](QDialog& dialogo) {
            // The cast is unchecked and holds only while this button opens a TF_PesquisaGlobal5;
            // the employee and user lookups below use TF_PesquisaGlobal instead.
            data::Query& lista = static_cast<TF_PesquisaGlobal5&>(dialogo).Query;
            for (lista.first(); !lista.eof(); lista.next())
                oferecidos.insert(lista.field(0).asInteger());
            // The loop has left the cursor at the end, so the row to pick must be located before
            // accepting. If the assertion fails, it leaves only this lambda and the dialog is not
            // accepted.
            ASSERT_TRUE(lista.locate("Código", {data::Variant(std::int64_t(9))}));
            dialogo.accept();
        });
        clica("SpeedButtonbtntextoAprovada");
        // Comparing the complete set catches a foreign template in the list as well as a missing
        // one.
        EXPECT_EQ(oferecidos, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        EXPECT_EQ(campo("ID_AUTO_TEXTO_SOL_APROVADA").asInteger(), 9);
        EXPECT_EQ(controle<QLabel>("DBTextdescaprovada").text(), QStringLiteral("Ordem de Compra Aprovada"));
        EXPECT_TRUE(mensagens().empty());

        // Saved without closing (as adding a purchasing user does), the name still matches the code.
        editor->Grava();
        // Returns the saved record to edit state while the editor is still open; the label must go
        // on showing the name of 9, not that of the original 7.
        Q_Parametros.edit();
        EXPECT_EQ(controle<QLabel>("DBTextdescaprovada").text(), QStringLiteral("Ordem de Compra Aprovada"));
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(EditorCompras, ClearingAReprovalNotificationDropsItsTemplate)
{
    // Gives the box a template to lose: code 8 must become null on the first click and stay null
    // on the second.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET NOTIF_SOLICITACAO_REPROVADA = 1, "
            "ID_AUTO_TEXTO_SOL_REPROVADA = 8 WHERE CODIGO_EMPRESA = 3");
    edita(3, [&] {
        EXPECT_TRUE(controle<QWidget>("btnSCompraR").isEnabled());
        EXPECT_EQ(controle<ui::DataEdit>("edtSCompraR").text(), "8");
        EXPECT_FALSE(controle<QWidget>("btnOCompraR").isEnabled()) << "the other reproval box is clear";

        clica("cxSCompraReprovada");
        EXPECT_FALSE(controle<QWidget>("edtSCompraR").isEnabled());
        EXPECT_FALSE(controle<QWidget>("btnSCompraR").isEnabled());
        // The code and its description are separate columns, so both have to be emptied.
        EXPECT_TRUE(campo("ID_AUTO_TEXTO_SOL_REPROVADA").isNull());
        EXPECT_TRUE(campo("DESC_AUTO_TEXTO_REPR").isNull()) << "no name left to show again";

        clica("cxSCompraReprovada");
        EXPECT_TRUE(controle<QWidget>("btnSCompraR").isEnabled());
        // Checking the box again enables the field but does not bring 8 back.
        EXPECT_TRUE(controle<ui::DataEdit>("edtSCompraR").text().isEmpty());
        EXPECT_TRUE(campo("ID_AUTO_TEXTO_SOL_REPROVADA").isNull());
    });
}

TEST_F(EditorCompras, ClearingTheDeliveryNotificationEmptiesItsRunTimes)
{
    edita(1, [&] {
        // Confirms that there is a time to clear; with an empty column the null checks below would
        // prove nothing.
        ASSERT_EQ(campo("HR_EXECUCAO_PRAZO_ENTREGA").asString(), "07:00");
        clica("DBCheckBoxnotfc");
        // The last and next run descriptions go with the time, so no schedule text is left behind
        // for a notification that is off.
        for (const char* coluna : {"HR_EXECUCAO_PRAZO_ENTREGA", "DESC_ULTIMA_EXEC", "DESC_PROXIMA_EXEC"})
            EXPECT_TRUE(campo(coluna).isNull()) << coluna;
        clica("DBCheckBoxnotfc");
        EXPECT_TRUE(campo("HR_EXECUCAO_PRAZO_ENTREGA").isNull()) << "checking again restores nothing";
    });
}

TEST_F(EditorCompras, ExecutionTimeMustBeATimeOfDay)
{
    edita(1, [&] {
        // An empty time is refused like a malformed one: the message appears and the cursor stays
        // in the field.
        digita("edtHoraPrazo", "");
        EXPECT_EQ(mensagens(), std::vector<QString>{QStringLiteral("não é uma hora válida!")});
        EXPECT_TRUE(controle<QWidget>("edtHoraPrazo").hasFocus());

        dialogs().clearCalls();
        // Only the four digits are typed; the value reaches the record with its colon, as 09:30.
        digita("edtHoraPrazo", "0930");
        EXPECT_TRUE(mensagens().empty());
        EXPECT_FALSE(controle<QWidget>("edtHoraPrazo").hasFocus());
        EXPECT_EQ(campo("HR_EXECUCAO_PRAZO_ENTREGA").asString(), "09:30");
    });
}

TEST_F(EditorCompras, LabelOfTheSafetyFactorSwitchesThePriceTableUpdate)
{
    // Holds the starting value and the values expected after one and after two clicks.
    struct Caso {
        data::Variant inicial;
        std::int64_t aposUm;
        std::int64_t aposDois;
    };
    // Only 1 counts as on. From 0, an empty value or 7 the first click gives 1 and the second 0,
    // while from 1 the order is 0 and then 1.
    const Caso casos[] = {{std::int64_t(0), 1, 0}, {std::int64_t(1), 0, 1}, {{}, 1, 0}, {std::int64_t(7), 1, 0}};
    edita(3, [&] {
        auto& rotulo = controle<QLabel>("Label29");
        // The label's page is brought to the front first, since a simulated mouse click needs a
        // widget that is on show.
        mostraAbaDe(rotulo);
        for (const Caso& caso : casos) {
            campo("COMPRA_ATUALIZA_TABELA_PRECO").setValue(caso.inicial);
            QTest::mouseClick(&rotulo, Qt::LeftButton);
            EXPECT_EQ(campo("COMPRA_ATUALIZA_TABELA_PRECO").asInteger(), caso.aposUm) << caso.inicial.toText();
            QTest::mouseClick(&rotulo, Qt::LeftButton);
            EXPECT_EQ(campo("COMPRA_ATUALIZA_TABELA_PRECO").asInteger(), caso.aposDois) << caso.inicial.toText();
        }
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(EditorCompras, ResponsibleEmployeeMustExistAndBeActive)
{
    // The trailing space belongs to the expected text.
    const QString inativo = QStringLiteral("Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o "
                                           "Cadastro de Entidades! ");
    // An empty mensagem means that no box may appear; nome is what both the record and the label
    // must hold afterwards.
    struct Caso {
        const char* codigo;
        QString mensagem;
        QString nome;
        bool focoFica;
    };
    // Order matters, because the record carries over. Employee 3 is refused for being inactive,
    // yet the name is filled in; the unknown 99 then leaves that name in place, and the empty code
    // clears it without a message.
    const Caso casos[] = {
        {"2", {}, QStringLiteral("Bruno Lima"), false},
        {"3", inativo, QStringLiteral("Carla Dias"), true},
        {"99", QStringLiteral("Funcionário Inexistente !"), QStringLiteral("Carla Dias"), true},
        {"", {}, {}, false},
    };
    edita(3, [&] {
        for (const Caso& caso : casos) {
            dialogs().clearCalls();
            digita("DBEUsuarioSolicitacaoAutomatica", QString::fromLatin1(caso.codigo));
            EXPECT_EQ(mensagens(), caso.mensagem.isEmpty() ? std::vector<QString>{} : std::vector<QString>{caso.mensagem})
                << caso.codigo;
            EXPECT_EQ(QString::fromStdString(campo("NOME_FUNCIONARIO_SOLIC_AUTOM").asString()), caso.nome) << caso.codigo;
            // The label is checked apart from the field, so a name that changed in the record but
            // was not redrawn is caught.
            EXPECT_EQ(controle<ui::DataLabel>("DBTextautomo").text(), caso.nome) << caso.codigo;
            EXPECT_EQ(controle<QWidget>("DBEUsuarioSolicitacaoAutomatica").hasFocus(), caso.focoFica) << caso.codigo;
        }

        // F3 opens the employee list; the pick is checked as if typed.
        dialogs().clearCalls();
        // The last case left the code empty, so the 2 expected below can only come from this pick.
        dialogs().operate([&](QDialog& dialogo) {
            ASSERT_TRUE(static_cast<TF_PesquisaGlobal&>(dialogo).Query.locate("Nome", {data::Variant("Bruno Lima")}));
            dialogo.accept();
        });
        auto& edit = controle<ui::DataEdit>("DBEUsuarioSolicitacaoAutomatica");
        // Brings the edit's page to the front so that it can take the focus and receive the key.
        mostraAbaDe(edit);
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_F3);
        EXPECT_EQ(campo("USUARIO_SOLICITACAO_AUTOMATICA").asInteger(), 2);
        EXPECT_EQ(controle<ui::DataLabel>("DBTextautomo").text(), QStringLiteral("Bruno Lima"));
        EXPECT_TRUE(mensagens().empty());
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// Bands of company 3's record (identifier 3): 1 to 1000 with three participants.
class FaixasParticipantes : public EditorCompras {
protected:
    // Band 50 is stored before any script runs, so the editor already finds it when it opens. Its
    // range and its quantity are what the new bands below collide with.
    void SetUp() override
    {
        EditorCompras::SetUp();
        prepara("INSERT INTO ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE (ID_PARAMETRO_MATERIAIS, "
                "ID_PARAM_COTACAO_PARTICIPANTE, VALOR_INICIAL, VALOR_FINAL, QUANTIDADE_PARTICIPANTE) "
                "VALUES (3, 50, 1, 1000, 3)");
    }

    // Counts rows in the database, not in Q_Participantes, which may also hold a row that is still
    // being typed. std::get throws if the count is not a 64-bit integer.
    long long faixasGravadas()
    {
        return std::get<std::int64_t>(
            scalar("SELECT COUNT(*) FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE ID_PARAMETRO_MATERIAIS = 3"));
    }

    // Adds a band as the user types it and posts it; false when the post was refused.
    bool adiciona(std::optional<double> inicial, std::optional<double> final, std::optional<int> quantidade)
    {
        // The click starts the new row; a value passed as nullopt is left unset, which is how the
        // missing-value cases are made.
        clica("B_Adiciona");
        data::Query& faixas = aba().Q_Participantes;
        if (inicial)
            faixas.fieldByName("VALOR_INICIAL").setAsFloat(*inicial);
        if (final)
            faixas.fieldByName("VALOR_FINAL").setAsFloat(*final);
        if (quantidade)
            faixas.fieldByName("QUANTIDADE_PARTICIPANTE").setAsInteger(*quantidade);
        // Only the refusal of the post becomes false. A range error from the setters above is
        // thrown outside this block and reaches the caller. After a refusal the row is still in
        // insert state, so the caller must cancel it.
        try {
            faixas.post();
            return true;
        } catch (const data::EAbort&) {
            return false;
        }
    }
};

TEST_F(FaixasParticipantes, BandsAreCheckedAgainstTheStoredOnesAndWrittenAtOnce)
{
    // The carriage return separates the fixed text from the line that describes the stored band.
    const QString conflito = QStringLiteral("Operação não realizada! Dados conflitante com registros já cadastrados.\r");
    // coluna is the grid column that must be selected after the refusal, where 0 is the initial
    // value, 1 the final value and 2 the quantity.
    struct Caso {
        std::optional<double> inicial;
        std::optional<double> final;
        std::optional<int> quantidade;
        QString mensagem;
        int coluna;
    };
    // The stored band is 1 to 1000 with 3 participants. 1000 to 2000 and 1.5 to 2000 both take in
    // its end, 1000, and select column 1. 5000 to 6000 is clear of it but repeats quantity 3, so
    // column 2 is selected. 100 to 200 lies inside it and selects column 0.
    const Caso casos[] = {
        {{}, 10, 4, QStringLiteral("Valor inicial deve ser informado."), 0},
        {5, {}, 4, QStringLiteral("Valor final deve ser informado."), 1},
        {5, 10, {}, QStringLiteral("Quantidade participantes deve ser informado."), 2},
        {500, 500, 4, QStringLiteral("Valor final deve ser maior que o valor inicial."), 0},
        // The new initial value touches the stored final value.
        {1000, 2000, 4, conflito + "VALOR INICIAL 1,00  -  VALOR FINAL 1.000,00  -  PARTICIPANTES 3", 1},
        {5000, 6000, 3, conflito + "VALOR INICIAL 1,00  -  VALOR FINAL 1.000,00  -  PARTICIPANTES 3", 2},
        {1.5, 2000, 5, conflito + "VALOR INICIAL 1,00  -  VALOR FINAL 1.000,00  -  PARTICIPANTES 3", 1},
        // Strictly inside the stored band: no stored end falls between the new ends.
        {100, 200, 4, conflito + "VALOR INICIAL 1,00  -  VALOR FINAL 1.000,00  -  PARTICIPANTES 3", 0},
    };
    edita(3, [&] {
        for (const Caso& caso : casos) {
            dialogs().clearCalls();
            EXPECT_FALSE(adiciona(caso.inicial, caso.final, caso.quantidade)) << caso.mensagem.toStdString();
            EXPECT_EQ(mensagens(), std::vector<QString>{caso.mensagem});
            EXPECT_EQ(aba().ui.dbgParticipantes->selectedColumn(), caso.coluna) << caso.mensagem.toStdString();
            // A refused band stays open with its values, so the user can correct it.
            EXPECT_EQ(aba().Q_Participantes.state(), data::DataSetState::Insert);
            // Drops the refused row so that the next case meets the stored band alone.
            aba().Q_Participantes.cancelUpdates();
        }
        // Checked while the editor is still open: none of the refused bands reached the table.
        EXPECT_EQ(faixasGravadas(), 1);

        // Past the stored band, with a free quantity: accepted and stored at once.
        dialogs().clearCalls();
        // 1001 lies just past the stored end of 1000, and quantity 4 is not taken.
        EXPECT_TRUE(adiciona(1001, 2000, 4));
        EXPECT_TRUE(mensagens().empty());
        // Nothing may be left waiting for the editor's own save, because the band must already be
        // in the table.
        EXPECT_FALSE(aba().Q_Participantes.updatesPending());
    });
    EXPECT_EQ(faixasGravadas(), 2) << "the band stays although the editor was cancelled";
    EXPECT_EQ(scalar("SELECT VALOR_FINAL FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE QUANTIDADE_PARTICIPANTE = 4"
                     " AND ID_PARAMETRO_MATERIAIS = 3"),
              sql::Value(std::int64_t{2000}));
}

TEST_F(FaixasParticipantes, QuantityOutsideOneToFiveIsRefusedByTheField)
{
    edita(3, [&] {
        clica("B_Adiciona");
        data::Field& quantidade = aba().Q_Participantes.fieldByName("QUANTIDADE_PARTICIPANTE");
        // The field refuses the value on assignment, before any post. 6 and 0 are the nearest
        // integers outside the allowed 1 to 5.
        EXPECT_THROW(quantidade.setAsInteger(6), data::Error);
        EXPECT_THROW(quantidade.setAsInteger(0), data::Error);
        EXPECT_NO_THROW(quantidade.setAsInteger(5));
        // The final value has a range of its own, and 1e9 lies beyond it.
        EXPECT_THROW(aba().Q_Participantes.fieldByName("VALOR_FINAL").setAsFloat(1e9), data::Error);
    });
}

TEST_F(FaixasParticipantes, ExcluiDiscardsATypedBandAndDeletesAStoredOneOnlyFromTheGrid)
{
    edita(3, [&] {
        auto& grade = *aba().ui.dbgParticipantes;
        clica("B_Adiciona");
        aba().Q_Participantes.fieldByName("VALOR_INICIAL").setAsFloat(2000);
        clica("B_Exclui");
        // The single call is the editor itself, so the typed row was dropped without a question.
        EXPECT_TRUE(dialogs().calls().size() == 1) << "nothing asked while typing";
        EXPECT_EQ(aba().Q_Participantes.state(), data::DataSetState::Browse);
        EXPECT_EQ(aba().Q_Participantes.recordCount(), 1u);

        // Moves the focus to an edit outside the grid; the button must then neither ask nor
        // delete, although a stored band is current.
        controle<QWidget>("DBEdit19").setFocus();
        clica("B_Exclui");
        EXPECT_TRUE(dialogs().calls().size() == 1) << "nothing asked with the focus outside the grid";
        EXPECT_EQ(faixasGravadas(), 1);

        // The focus goes to the grid's inner view, which is what makes the button act on the
        // stored band.
        grade.view()->setFocus();
        // The answer is changed between the two clicks, so the same deletion is first declined and
        // then confirmed.
        dialogs().answer(ui::Answer::No);
        clica("B_Exclui");
        EXPECT_EQ(faixasGravadas(), 1);
        dialogs().answer(ui::Answer::Yes);
        clica("B_Exclui");
        EXPECT_EQ(dialogs().calls().back().text, QStringLiteral("Deseja excluir registro?"));
        // The row is gone from the table while the editor is still open, so the deletion does not
        // wait for a save.
        EXPECT_EQ(faixasGravadas(), 0);
        EXPECT_EQ(aba().Q_Participantes.recordCount(), 0u);
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(FaixasParticipantes, AStoredBandIsNeverTypedOverAfterAnAbandonedNewRow)
{
    edita(3, [&] {
        auto& grade = *aba().ui.dbgParticipantes;
        QAbstractItemModel& linhas = *grade.view()->model();
        clica("B_Adiciona");
        ASSERT_EQ(aba().Q_Participantes.state(), data::DataSetState::Insert);

        // A click on the stored band without typing abandons the new row.
        const QModelIndex guardada = linhas.index(0, 0);
        grade.view()->setCurrentIndex(guardada);
        EXPECT_EQ(aba().Q_Participantes.state(), data::DataSetState::Browse);
        EXPECT_EQ(aba().Q_Participantes.recordCount(), 1u);
        // A QModelIndex does not follow row changes; this one can be reused because the stored
        // band is still row 0 once the new row is gone.
        for (int coluna = 0; coluna < linhas.columnCount(); ++coluna)
            EXPECT_FALSE(linhas.flags(guardada.siblingAtColumn(coluna)) & Qt::ItemIsEditable) << coluna;
        // In an editable cell this key could begin an edit and take the dataset out of Browse.
        QTest::keyClicks(grade.view(), "7");
        EXPECT_EQ(aba().Q_Participantes.state(), data::DataSetState::Browse);
    });
    // Reads the band back by its identifier: the initial value must still be 1, not the 7 that was
    // typed.
    EXPECT_EQ(scalar("SELECT VALOR_INICIAL FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE WHERE ID_PARAM_COTACAO_PARTICIPANTE = 50"),
              sql::Value(std::int64_t{1}));
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(EditorCompras, PurchasingUsersAreChosenAmongRoleHoldersNotYetListed)
{
    // With this flag at 0 the user buttons are disabled, as the opening test shows.
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = 1 WHERE CODIGO_EMPRESA = 1");
    // Queries the table afresh on each call, so it shows what is stored at that moment and not
    // what the grid holds.
    const auto usuarios = [&] {
        std::set<std::string> nomes;
        sql::Statement consulta = session->prepare(
            "SELECT USUARIO FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE CODIGO_EMPRESA = 1");
        while (consulta.step())
            nomes.insert(std::get<std::string>(consulta.column(0)));
        return nomes;
    };
    edita(1, [&] {
        EXPECT_EQ(aba().Q_Compras_Usuarios.recordCount(), 1u);
        std::set<std::string> oferecidos;
        dialogs().operate([&](QDialog& dialogo) {
            data::Query& lista = static_cast<TF_PesquisaGlobal&>(dialogo).Query;
            for (lista.first(); !lista.eof(); lista.next())
                oferecidos.insert(lista.field(0).asString());
            ASSERT_TRUE(lista.locate("Usuário", {data::Variant("ALMOXARIFE")}));
            dialogo.accept();
        });
        clica("b_adiciona_usuario");
        // COMPRADOR is missing from the offer because that user is already listed for the company.
        EXPECT_EQ(oferecidos, (std::set<std::string>{"ALMOXARIFE", "CONSULTA", "DEMO", "ZELTA"}));
        // The picked user is stored while the editor is still open.
        EXPECT_EQ(usuarios(), (std::set<std::string>{"ALMOXARIFE", "COMPRADOR"}));
        EXPECT_EQ(aba().Q_Compras_Usuarios.recordCount(), 2u);

        // Puts the cursor on COMPRADOR first, so that the deletion takes this row and not the one
        // just added.
        ASSERT_TRUE(aba().Q_Compras_Usuarios.locate("USUARIO", {data::Variant("COMPRADOR")}));
        dialogs().answer(ui::Answer::Yes);
        clica("b_exclui_usuario");
        EXPECT_EQ(usuarios(), (std::set<std::string>{"ALMOXARIFE"}));
        EXPECT_EQ(aba().Q_Compras_Usuarios.recordCount(), 1u);
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(EditorCompras, AddingAUserToARecordThatCannotBeSavedAddsNobody)
{
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = 1 WHERE CODIGO_EMPRESA = 1");
    // Declared outside the script, since the hook below captures it by reference and stays set
    // after the script returns.
    const QString recusa = QStringLiteral("Tamanho do anexo não pode ser menor ou igual a 0 Mb!");
    edita(1, [&] {
        // The list form's validation refuses the record, as it does for this attachment size.
        Q_Parametros.beforePost = [&](data::Query&) {
            ui::dialogs().warning(recusa);
            throw data::EAbort();
        };
        // Adding a user saves the record first; the refused post must stop the click before the
        // user lookup opens.
        clica("b_adiciona_usuario");
        EXPECT_EQ(mensagens(), std::vector<QString>{recusa});
        EXPECT_EQ(dialogs().calls().size(), 2u) << "the editor and the refusal, no user list";
        EXPECT_EQ(aba().Q_Compras_Usuarios.recordCount(), 1u);
    });
    // Confirms in the table what the grid count showed: the company still has its one original
    // user.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP WHERE CODIGO_EMPRESA = 1"),
              sql::Value(std::int64_t{1}));
    EXPECT_TRUE(erros.empty()) << erros.front();
}

TEST_F(EditorCompras, DeletingFromAnEmptyUsersListRemovesNothing)
{
    prepara("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = 1 WHERE CODIGO_EMPRESA = 3");
    edita(3, [&] {
        ASSERT_TRUE(aba().Q_Compras_Usuarios.isEmpty());
        // Yes is set in advance so that a question, if one came, would be confirmed; an unwanted
        // deletion could then not hide behind a declined answer.
        dialogs().answer(ui::Answer::Yes);
        clica("b_exclui_usuario");
    });
    // Counts the whole table without a company filter. Its one row belongs to company 1, so
    // deleting another company's user from the empty list would show up here.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP"), sql::Value(std::int64_t{1}));
    EXPECT_TRUE(erros.empty()) << erros.front();
}

} // namespace
