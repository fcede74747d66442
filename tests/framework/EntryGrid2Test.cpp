/*
 * Tests the list form: how a user's restrictions set its commands, how title clicks and filters
 * rewrite its SQL, where printing goes, and how one row is read again. Several tests register
 * their own filter or listing callback, which is global state, so the fixture keeps the callbacks
 * found at its construction and puts them back in TearDown. Tests that depend on a user call
 * conecta before lista(), and lista_ is null until lista() has run. The results are judged mostly
 * by the exact SQL text and the row count of the list's query.
 */
#include "BancoTeste.h"
#include "FormasTeste.h"

#include "platform/data/EAbort.h"
#include "platform/ui/Language.h"
#include "platform/ui/grid/DataGrid.h"
#include "src/framework/Extensoes.h"

#include <QAction>
#include <QApplication>

namespace {

class EntryGrid2Test : public BancoTeste {
protected:
    // The library's own filter dialog and listings come back for the other tests.
    void TearDown() override
    {
        RegistraFiltroGlobal(filtroDaBiblioteca_);
        RegistraListagemDaGrade(listagemDaBiblioteca_);
        // The form and its open query go before the base fixture tears down what they work on.
        lista_.reset();
        BancoTeste::TearDown();
    }

    TF_ListaTeste& lista()
    {
        // A second call in the same test destroys the earlier form, so references taken from it
        // must not be used afterwards.
        lista_ = std::make_unique<TF_ListaTeste>();
        lista_->show();
        return *lista_;
    }

    void clicaTitulo(const char* coluna)
    {
        ui::DataGrid& grade = *lista_->tela.DBGrid1;
        // Emits the grid's signal directly, with no mouse involved. Columns are given by name and
        // turned into a position, so the tests do not depend on column order.
        emit grade.titleClicked(grade.columnIndex(coluna));
    }

    std::unique_ptr<TF_ListaTeste> lista_;

private:
    // Initialised when the fixture is built, before a test body can register anything. GoogleTest
    // builds a new fixture for each test, so this holds what was registered before that test.
    const TFiltroGlobal filtroDaBiblioteca_ = FiltroGlobal();
    const TListagemDaGrade listagemDaBiblioteca_ = ListagemDaGrade();
};

// altera is the caption expected on B_Altera. It needs no flag because the button stays enabled in
// every case and only its text changes.
struct CasoRestricao {
    const char* usuario;
    bool novo, exclui;
    const char* altera;
};

TEST_F(EntryGrid2Test, RestrictionsReadAtShowDriveTheCommands)
{
    // ZELTA: no row (NULL); ALMOXARIFE: 1, 2, 1; CONSULTA: NULL, 1, NULL.
    const CasoRestricao casos[] = {
        {"ZELTA", true, true, "&Altera"},
        {"ALMOXARIFE", false, false, "&Altera"},
        {"CONSULTA", true, true, "&Visualiza"},
    };
    // The three values stand for new, change and delete: 1 restricts, while 2 and NULL do not. So
    // ALMOXARIFE loses Novo and Exclui but keeps &Altera, and the middle 1 of CONSULTA turns the
    // caption into &Visualiza.
    for (const CasoRestricao& caso : casos) {
        SCOPED_TRACE(caso.usuario);
        conecta(caso.usuario);
        TF_ListaTeste& form = lista();
        auto& B_Altera = ui::component<QToolButton>(form, "B_Altera");

        EXPECT_EQ(ui::component<QToolButton>(form, "B_Novo").isEnabled(), caso.novo);
        EXPECT_EQ(ui::component<QToolButton>(form, "B_Exclui").isEnabled(), caso.exclui);
        EXPECT_EQ(B_Altera.text(), caso.altera);
        EXPECT_TRUE(B_Altera.isEnabled());
        EXPECT_EQ(ui::component<QAction>(form, "Novo1").isEnabled(), caso.novo);
        EXPECT_EQ(ui::component<QAction>(form, "Exclui1").isEnabled(), caso.exclui);
        EXPECT_TRUE(ui::component<QAction>(form, "Altera1").isEnabled());
        EXPECT_TRUE(form.Q_Textos.active()) << "the list opens at show";
        EXPECT_EQ(form.GetSQLPrincipal(), kSqlTextos + "\n");
    }
}

TEST_F(EntryGrid2Test, SwitchingLanguageKeepsTheViewCommandOfARestrictedSession)
{
    conecta("CONSULTA");
    TF_ListaTeste& form = lista();
    auto& B_Altera = ui::component<QToolButton>(form, "B_Altera");

    // A language switch rewrites the captions, which could replace the view caption with the
    // ordinary one. Events are processed after each switch so that the text read is the final one.
    ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::English);
    QApplication::processEvents();
    const QString emIngles = B_Altera.text();
    ui::LanguageDispatcher::instance().setActiveLanguage(ui::Language::Portuguese);
    QApplication::processEvents();

    EXPECT_EQ(emIngles, "&View");
    EXPECT_EQ(B_Altera.text(), "&Visualiza");
    EXPECT_EQ(ui::component<QToolButton>(form, "B_Sair").text(), "&Sair");
}

TEST_F(EntryGrid2Test, TitleClicksOrderAscendingDescendingAscendingAndWrapOnce)
{
    lista();
    // The initial SQL is wrapped once. Later clicks must replace what follows the marker comment,
    // so no expected text has a second SELECT around it.
    const std::string envolto = "SELECT * FROM (" + kSqlTextos + "\n) X\n/* Clausula ORDER BY */\n";
    // The clicks run in order on one form. Repeating a column alternates ASC and DESC, and a
    // different column starts again at ASC.
    const struct {
        const char* coluna;
        std::string sql;
    } cliques[] = {
        {"colNome", envolto + "ORDER BY \"NOME\" ASC /* ORDER ASC */\n"},
        {"colNome", envolto + "ORDER BY \"NOME\" DESC /* ORDER DESC */\n"},
        {"colNome", envolto + "ORDER BY \"NOME\" ASC /* ORDER ASC */\n"},
        {"colId", envolto + "ORDER BY \"ID_AUTO_TEXTO\" ASC /* ORDER ASC */\n"},
    };
    for (const auto& clique : cliques) {
        clicaTitulo(clique.coluna);
        EXPECT_EQ(lista_->Q_Textos.sqlText(), clique.sql);
        EXPECT_TRUE(lista_->Q_Textos.active());
    }
    // Only the quoted column is remembered, without its direction.
    EXPECT_EQ(lista_->ULTIMO_ORDER_BY_Filtro, "\"ID_AUTO_TEXTO\"");

    // The last ordering was by colId, so the first click gives NOME ascending and the second
    // descending, which puts the greatest name in the first row.
    clicaTitulo("colNome");
    clicaTitulo("colNome");
    lista_->Q_Textos.first();
    EXPECT_EQ(lista_->Q_Textos.fieldByName("NOME").asString(),
              valor("SELECT MAX(NOME) FROM ZELTA.AUTO_TEXTO")) << "the rows come in the new order";
}

// The filter dialog as a test plays it: composes as the dialog does on OK, or cancels.
class FiltroRoteirizado {
public:
    bool confirma = true;
    std::string criterio;
    std::vector<TParametroFiltro> parametros;
    std::vector<TPedidoFiltro> pedidos;
    std::vector<bool> ocultos;

    // Each request is recorded before the answer is chosen, so cancelled ones are in pedidos too.
    TResultadoFiltro operator()(data::Query& consulta, const TPedidoFiltro& pedido, bool oculto)
    {
        pedidos.push_back(pedido);
        ocultos.push_back(oculto);
        // Cancelling hands back the query's present SQL and the state from the request, so the
        // caller can store the result without changing anything.
        if (!confirma)
            return {consulta.sqlText(), {}, pedido.Criterio, pedido.OrdemCommaText, pedido.CONDICAO_EXTRA};
        // With criterion A and extra condition B the result is "(A) AND (B)". With just one of
        // them the other string is empty, so joining them gives "(A)" or "(B)".
        std::string condicao;
        if (!criterio.empty() && !pedido.CONDICAO_EXTRA.empty())
            condicao = "(" + criterio + ") AND (" + pedido.CONDICAO_EXTRA + ")";
        else if (!criterio.empty() || !pedido.CONDICAO_EXTRA.empty())
            condicao = "(" + criterio + pedido.CONDICAO_EXTRA + ")";
        std::string sql = "SELECT * FROM ( " + pedido.SQL_MAINTABLE + ") X";
        if (!condicao.empty())
            sql += " where " + condicao;
        return {sql, parametros, criterio, pedido.OrdemCommaText, pedido.CONDICAO_EXTRA};
    }
};

TEST_F(EntryGrid2Test, FilterKeepsItsStateAndCancelChangesNothing)
{
    // Shared ownership lets the registered callback and the test use the same object, so what the
    // test sets is seen at the next call and the recorded requests can be read back.
    auto filtro = std::make_shared<FiltroRoteirizado>();
    RegistraFiltroGlobal([filtro](data::Query& q, const TPedidoFiltro& p, bool o) { return (*filtro)(q, p, o); });
    lista();

    filtro->confirma = false;
    lista_->B_FiltroClick();
    EXPECT_EQ(lista_->Q_Textos.sqlText(), kSqlTextos + "\n");
    EXPECT_EQ(lista_->GetCriterioFiltro(), "");

    filtro->confirma = true;
    filtro->criterio = "ID_AUTO_TEXTO <= :ULTIMO";
    filtro->parametros = {{"ULTIMO", data::FieldType::Integer, data::Variant(3)}};
    lista_->B_FiltroClick();
    EXPECT_EQ(lista_->GetCriterioFiltro(), "ID_AUTO_TEXTO <= :ULTIMO");
    EXPECT_EQ(lista_->Q_Textos.recordCount(), 3u) << "the parameter's value is applied";
    EXPECT_FALSE(filtro->ocultos.back());

    // A title click replaces the ordering but keeps the criterion.
    clicaTitulo("colNome");
    EXPECT_EQ(lista_->Q_Textos.recordCount(), 3u);
    EXPECT_EQ(lista_->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");

    // A program's extra condition stays under every later user filter.
    lista_->AplicaFiltro("ID_AUTO_TEXTO >= 2");
    EXPECT_TRUE(filtro->ocultos.back());
    EXPECT_EQ(lista_->ULTIMA_CONDICAO_EXTRA, "ID_AUTO_TEXTO >= 2");
    // The criterion allows ids up to 3 and the extra condition asks for 2 or more, so of the three
    // rows just 2 and 3 remain.
    EXPECT_EQ(lista_->Q_Textos.recordCount(), 2u);
    lista_->B_FiltroClick();
    EXPECT_EQ(filtro->pedidos.back().CONDICAO_EXTRA, "ID_AUTO_TEXTO >= 2");
    EXPECT_EQ(filtro->pedidos.back().Criterio, "ID_AUTO_TEXTO <= :ULTIMO");
    EXPECT_EQ(filtro->pedidos.back().OrdemCommaText, "\"NOME\"");
    // The request carries the initial SQL and not the filtered one, so repeated filters do not
    // nest.
    EXPECT_EQ(filtro->pedidos.back().SQL_MAINTABLE, kSqlTextos + "\n");
}

TEST_F(EntryGrid2Test, RejectedHiddenFilterKeepsThePreviousList)
{
    // The return type is written out because the body only throws; it would otherwise be deduced
    // as void and not fit the callback type.
    RegistraFiltroGlobal([](data::Query&, const TPedidoFiltro&, bool) -> TResultadoFiltro { throw data::EAbort(); });
    lista();

    EXPECT_THROW(lista_->AplicaFiltro("NOME = 'x'"), data::EAbort);

    EXPECT_EQ(lista_->Q_Textos.sqlText(), kSqlTextos + "\n");
    // The condition is remembered only once the filter has been accepted, so a refusal must leave
    // it empty.
    EXPECT_EQ(lista_->ULTIMA_CONDICAO_EXTRA, "");
    EXPECT_TRUE(lista_->Q_Textos.active());
}

TEST_F(EntryGrid2Test, PrintGoesToTheListingOfTheFirstGridSetAndMenuReachesADisabledButton)
{
    std::vector<std::pair<TGradeListagem, QString>> listagens;
    // The callback refers to the local vector, so it must not be called after the test body ends;
    // TearDown puts the library's callback back.
    RegistraListagemDaGrade(
        [&](TGradeListagem tipo, ui::DataGrid&, const QString& titulo) { listagens.emplace_back(tipo, titulo); });
    lista();
    QAction& Imprime1 = ui::component<QAction>(*lista_, "Imprime1");
    ASSERT_FALSE(ui::component<QToolButton>(*lista_, "B_Print").isEnabled());

    Imprime1.trigger();
    EXPECT_TRUE(listagens.empty()) << "no grid reference set: nothing happens";

    lista_->cxGridBandTV = lista_->tela.DBGrid1;
    Imprime1.trigger();
    // Both references are set now and the listing must go to Grid, so Grid comes before
    // cxGridBandTV.
    lista_->Grid = lista_->tela.DBGrid1;
    Imprime1.trigger();

    ASSERT_EQ(listagens.size(), 2u);
    EXPECT_EQ(listagens[0].first, TGradeListagem::cxGridBandTV);
    EXPECT_EQ(listagens[1].first, TGradeListagem::Grid);
    EXPECT_EQ(listagens[1].second, "Listagem Textos Automáticos");
    EXPECT_FALSE(perguntou(ui::TestDialogs::Kind::Error));
}

TEST_F(EntryGrid2Test, AtualizaValueFieldsRereadsTheRowWithoutWriting)
{
    lista();
    data::Query& textos = lista_->Q_Textos;
    ASSERT_TRUE(textos.locate("ID_AUTO_TEXTO", {data::Variant(2)}));
    // Kept to show that rereading leaves the update component's Modify statement as it was, both
    // when the row is found and when it is gone.
    const std::string modify = lista_->Upd_Textos.sqlText(data::UpdateKind::Modify);
    executa("UPDATE ZELTA.AUTO_TEXTO SET NOME = 'Mudado por outro' WHERE ID_AUTO_TEXTO = 2");

    lista_->AtualizaValueFields("ID_AUTO_TEXTO");

    EXPECT_EQ(textos.fieldByName("NOME").asString(), "Mudado por outro");
    EXPECT_FALSE(textos.updatesPending());
    EXPECT_EQ(textos.state(), data::DataSetState::Browse);
    EXPECT_EQ(lista_->Upd_Textos.sqlText(data::UpdateKind::Modify), modify);

    // A key gone from the database leaves the row as it was.
    executa("DELETE FROM ZELTA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = 2");
    lista_->AtualizaValueFields("ID_AUTO_TEXTO");
    EXPECT_EQ(textos.fieldByName("NOME").asString(), "Mudado por outro");
    EXPECT_EQ(lista_->Upd_Textos.sqlText(data::UpdateKind::Modify), modify);
}

} // namespace
