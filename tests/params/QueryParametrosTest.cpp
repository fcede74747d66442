/*
 * Opens the query that MontaQ_Parametros sets up, as a given user of the fixture's database, and
 * checks what it lists, shows and saves. A test that needs special data writes it through
 * otherSession() first, then calls openParametros and moves to a record with locateCompany. Edits
 * made with edit() and post() wait in the query's cache until applyUpdates, so the table itself is
 * read with scalar or storedRow to compare what was shown with what was stored.
 */
#include "tests/common/ParamsDatabase.h"

#include "platform/data/Error.h"
#include "platform/data/UpdateSQL.h"
#include "src/supplies_parameters/U_Parametros_Materiais.h"

#include <set>
#include <vector>

namespace {

class QueryParametros : public ParamsDatabase {
protected:
    // The login comes before the open because the companies the query lists depend on the user.
    void openParametros(const std::string& user = "DEMO")
    {
        login(user);
        MontaQ_Parametros(Q_Parametros, Upd_Parametros);
        Q_Parametros.open();
    }

    // Walks the whole query and leaves it at its end, so a test must call locateCompany again
    // before it reads fields of a record. The codes keep the query's own order, so comparing the
    // result checks the sorting too.
    std::vector<long long> listedCompanies()
    {
        std::vector<long long> companies;
        for (Q_Parametros.first(); !Q_Parametros.eof(); Q_Parametros.next())
            companies.push_back(Q_Parametros.fieldByName("CODIGO_EMPRESA").asInteger());
        return companies;
    }

    // A failed assertion here ends only this helper, and the calling test runs on.
    void locateCompany(long long company)
    {
        ASSERT_TRUE(Q_Parametros.locate("CODIGO_EMPRESA", {data::Variant(static_cast<std::int64_t>(company))}));
    }

    // Every stored column of one record, as the engine holds it.
    std::vector<sql::Value> storedRow(long long id)
    {
        // SELECT * returns the values in the order of the table's columns; the test that saves one
        // edited column relies on this to find its place by index.
        sql::Statement statement = session->prepare(
            "SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE ID_PARAMETRO_MATERIAIS = " + std::to_string(id));
        // Stays empty when no record has the id, so a deleted record cannot compare equal to a row
        // read earlier.
        std::vector<sql::Value> row;
        if (statement.step())
            for (int i = 0; i < statement.columnCount(); ++i)
                row.push_back(statement.column(i));
        return row;
    }

    // applyUpdates does the writing and throws when a record cannot be saved; commitUpdates is
    // then not reached.
    void saveCache()
    {
        Q_Parametros.applyUpdates();
        Q_Parametros.commitUpdates();
    }

    data::Query Q_Parametros;
    data::UpdateSQL Upd_Parametros;
};

// A user and the company codes the query must list for that user, in this order.
struct Visibility {
    const char* user;
    std::vector<long long> companies;
};

TEST_F(QueryParametros, ListsOnlyCompaniesTheUserMaySeeThatExistInCompanyOrder)
{
    const Visibility cases[] = {
        {"DEMO", {1, 3}},
        {"COMPRADOR", {1, 3}},
        {"ZELTA", {1, 2, 3}},
    };
    // A permitted code with no company behind it stays out of the list.
    otherSession()->execute("INSERT INTO ZELTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('ZELTA', 999);"
                            "INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS (ID_PARAMETRO_MATERIAIS, CODIGO_EMPRESA) VALUES (50, 999)");
    // ZELTA now has a permission and a parameter record for company 999, so only its absence among
    // the companies can keep it out of {1, 2, 3}.
    for (const Visibility& visibility : cases) {
        SCOPED_TRACE(visibility.user);
        // Each pass logs in as another user, so the query is closed and the database detached
        // before openParametros connects again. On the first pass the query has not been opened
        // yet.
        Q_Parametros.close();
        Data_Base.detach();
        openParametros(visibility.user);
        EXPECT_EQ(listedCompanies(), visibility.companies);
    }
}

TEST_F(QueryParametros, ColumnsComeInRecordOrderAndAnswerToAnyCase)
{
    openParametros();
    EXPECT_EQ(Q_Parametros.field(0).fieldName(), "ID_PARAMETRO_MATERIAIS");
    EXPECT_EQ(Q_Parametros.field(1).fieldName(), "CODIGO_EMPRESA");
    // Stored columns first, then the descriptions, then the BRC group and the rest.
    const auto position = [&](const char* name) { return Q_Parametros.fieldByName(name).index(); };
    // Each pair takes one column from either side of a group boundary, which fixes the order of
    // the groups without listing every column.
    EXPECT_LT(position("ID_AUTOTEXTO_COMPRAREPROVADA"), position("DESCRICAO_REQUISICAO"));
    EXPECT_LT(position("DESC_PROXIMA_EXEC_CANCELA_REQ"), position("UTILIZA_NORMATIVA_BRC"));
    EXPECT_LT(position("HR_EXECUCAO_CANCELAMENTO_REQ"), position("PERC_TOLERANCIA_PRAZO_PAGTO"));
    EXPECT_EQ(Q_Parametros.field(Q_Parametros.fieldCount() - 1).fieldName(), "DESC_HR_EXECUCAO_CANCELA_REQ");

    // The addresses are compared: both spellings must lead to the same field object, not just to
    // equal ones.
    EXPECT_EQ(&Q_Parametros.fieldByName("codigo_empresa"), &Q_Parametros.fieldByName("CODIGO_EMPRESA"));
    EXPECT_EQ(&Q_Parametros.fieldByName("desc_tipo_movimento_ref"),
              &Q_Parametros.fieldByName("DESC_TIPO_MOVIMENTO_REF"));
}

TEST_F(QueryParametros, ShowsDescriptionsEditingAndDisplayColumns)
{
    openParametros();
    locateCompany(1);
    // The expected name is read straight from the company table, so the test does not depend on
    // the wording of the demo data.
    EXPECT_EQ(Q_Parametros.fieldByName("RAZAO_SOCIAL").asString(),
              std::get<std::string>(scalar("SELECT RAZAO_SOCIAL FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")));
    EXPECT_FALSE(Q_Parametros.fieldByName("TIPO_BAIXA").isNull());
    EXPECT_FALSE(Q_Parametros.fieldByName("DESCRICAO_REQUISICAO").isNull());
    EXPECT_EQ(Q_Parametros.fieldByName("PERC_TOLERANCIA_PRAZO_PAGTO").asInteger(), 0);
    EXPECT_EQ(Q_Parametros.fieldByName("DIAS_TOLERANCIA_PRAZO_PAGTO").asInteger(), 0);

    locateCompany(3); // reserves at 06:00 through job 2
    EXPECT_EQ(Q_Parametros.fieldByName("DESC_HR_EXECUCAO_JOB_RESERVA").asString(), "06:00");
    // Company 3 has a reservation hour but shows no cancellation hour, and that must read as null
    // rather than as some hour.
    EXPECT_TRUE(Q_Parametros.fieldByName("DESC_HR_EXECUCAO_CANCELA_REQ").isNull());
    EXPECT_EQ(Q_Parametros.fieldByName("PROXIMA_EXEC_JOB_RESERVA").dataType(), data::FieldType::DateTime);
    EXPECT_FALSE(Q_Parametros.fieldByName("PROXIMA_EXEC_JOB_RESERVA").isNull());
}

TEST_F(QueryParametros, ReadsDefaultsInPlaceOfNull)
{
    // A column and the value the query must show while the stored one is null.
    struct ReadDefault {
        const char* column;
        data::Variant value;
    };
    const ReadDefault defaults[] = {
        {"FORMATO_CONDICAO_PAGAMENTO", 0},        {"MARCAR_AUTO_NOTA_ENTRADA_DIFAL", 0},
        {"GERAR_TITULO_PAGAR_DIFAL", 0},          {"BUSCA_TIPO_IMPOSTO_DIFAL", "N"},
        {"PREFIXO_DOCUMENTO_DIFAL", "DIFAL NF:"}, {"DIA_VENCIMENTO_DIFAL", 10},
        {"FATO_GERADOR_VENCIMENTO_DIFAL", "C"},   {"VENCIMENTO_PROXIMO_MES_DIFAL", 1},
        {"ANTECIPA_VENCIMENTO_DIFAL", 0},         {"CODIGO_BARRAS_SAIDA_MATERIAL", 0},
        {"BLOQUEAR_REQUISI_ERRO_LEITURA", 0},
    };
    // Record 1 belongs to company 1, so setting its id to 1 changes nothing. It only gives the
    // statement a first assignment, after which every column can be added with a leading comma: "=
    // 1, FORMATO_CONDICAO_PAGAMENTO = NULL, ...".
    std::string clearColumns = "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET ID_PARAMETRO_MATERIAIS = 1";
    for (const ReadDefault& readDefault : defaults)
        clearColumns += std::string(", ") + readDefault.column + " = NULL";
    otherSession()->execute(clearColumns + " WHERE CODIGO_EMPRESA = 1");
    openParametros();
    locateCompany(1);
    // Both sides are compared as text, so numeric and text defaults go through one check: the
    // number 10 must read "10".
    for (const ReadDefault& readDefault : defaults)
        EXPECT_EQ(Q_Parametros.fieldByName(readDefault.column).asString(), readDefault.value.toText())
            << readDefault.column;
}

TEST_F(QueryParametros, NullDocumentPrefixIsSavedAsItWasShown)
{
    otherSession()->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET PREFIXO_DOCUMENTO_DIFAL = NULL "
                            "WHERE CODIGO_EMPRESA = 1");
    openParametros();
    locateCompany(1);
    // Only DIAS_FUTUROS_ESTOQUE is edited, yet the save also stores the prefix the query showed in
    // place of null. A read default therefore becomes stored data with the first save of the
    // record.
    Q_Parametros.edit();
    Q_Parametros.fieldByName("DIAS_FUTUROS_ESTOQUE").setAsInteger(45);
    Q_Parametros.post();
    saveCache();
    EXPECT_EQ(scalar("SELECT PREFIXO_DOCUMENTO_DIFAL FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1"),
              sql::Value(std::string("DIFAL NF:")));
}

TEST_F(QueryParametros, SettlementTypeMatchingNothingKeepsTheRecordListed)
{
    otherSession()->execute("UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_BAIXA_DEVOLUCAO = 999, "
                            "REQUISICAO_SAIDA = 999 WHERE CODIGO_EMPRESA = 1");
    // The codes 999 match no type. An inner join to the types would drop company 1 and leave {3};
    // the record must stay, with just its descriptions null.
    openParametros();
    EXPECT_EQ(listedCompanies(), (std::vector<long long>{1, 3}));
    locateCompany(1);
    EXPECT_TRUE(Q_Parametros.fieldByName("TIPO_BAIXA").isNull());
    EXPECT_TRUE(Q_Parametros.fieldByName("DESCRICAO_REQUISICAO").isNull());
}

TEST_F(QueryParametros, ModifyKeepsEveryColumnTheScreensDoNotEdit)
{
    // These columns get distinct values first, because a save that lost a column already null
    // would go unnoticed.
    otherSession()->execute(
        "UPDATE ZELTA_MAT.PARAMETRO_MATERIAIS SET SEQUENCIA_EXPORTACAO_COMPRA = 77, VISUALIZA_SUGESTAO_COMPRA = 1, "
        "FORMATO_ASSUNTO_MAIL = 'Assunto', USUARIO_INVOICECARE = 'usuario', SENHA_INVOICECARE = 'segredo', "
        "DEVOLUCAO_CONSIDERA_DESCONTO = 1, PERIODO_CONSUMO_INICIAL = TO_DATE('01/02/2026','DD/MM/YYYY'), "
        "HR_EXECUCAO_RESERVA = 0.75 WHERE CODIGO_EMPRESA = 1");
    openParametros();
    const std::vector<sql::Value> before = storedRow(1);
    locateCompany(1);
    Q_Parametros.edit();
    Q_Parametros.fieldByName("DIAS_FUTUROS_ESTOQUE").setAsInteger(45);
    Q_Parametros.post();
    saveCache();

    std::vector<sql::Value> expected = before;
    // The query's index can be used on the stored row because the stored columns come first in the
    // query, in the table's order.
    const std::size_t edited = Q_Parametros.fieldByName("DIAS_FUTUROS_ESTOQUE").index(); // same place in the table
    // The value must have the engine's 64-bit integer type, since values of different types do not
    // compare equal.
    expected[edited] = std::int64_t{45};
    EXPECT_EQ(storedRow(1), expected);
}

TEST_F(QueryParametros, ModifyOfARecordDeletedElsewhereWritesNothing)
{
    openParametros();
    Q_Parametros.recordCount(); // as the grid does: the list holds no read lock on the table
    // Both edits stay in the cache. Company 1's could be saved by itself while company 3's is
    // about to lose its record, so company 1 shows whether a failed save keeps a part of its work.
    for (const long long company : {1, 3}) {
        locateCompany(company);
        Q_Parametros.edit();
        Q_Parametros.fieldByName("DIAS_FUTUROS_ESTOQUE").setAsInteger(99);
        Q_Parametros.post();
    }
    // Posting has not touched the table, so this is the row as it was before either edit.
    const std::vector<sql::Value> company1 = storedRow(1);

    otherSession()->execute("DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE ID_PARAMETRO_MATERIAIS = 3");
    try {
        Q_Parametros.applyUpdates();
        FAIL() << "the save went through";
    } catch (const data::Error& error) {
        EXPECT_NE(std::string(error.what()).find("O registro foi alterado ou excluído por outro usuário"),
                  std::string::npos)
            << error.what();
    }
    // The failure on company 3 must also undo company 1's update, and the edits must stay pending
    // so that they are not lost to the user.
    EXPECT_EQ(storedRow(1), company1);
    EXPECT_TRUE(Q_Parametros.updatesPending());
}

} // namespace
