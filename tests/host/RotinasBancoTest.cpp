/*
 * Checks the library's database helper routines against known rows: company data, single-value and
 * single-record lookups, sequences, the server clock, the test for an edited record and the rows
 * behind typed IN clauses. Most cases run on the session set up by LibraryTest; two derived
 * fixtures add an open query and a row counter. The text replacement and hour conversion functions
 * need no session and run as plain tests.
 */
#include "HostFixture.h"

#include <QDateTime>

#include <cmath>

#include "platform/data/DateTime.h"
#include "src/host/U_RotinasBanco.h"

namespace {

using Rotinas = LibraryTest;

TEST_F(Rotinas, NomeEmpresa)
{
    // Zero and negative codes give the caption for all companies, while a positive code without a
    // company gives an empty text.
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
    EXPECT_EQ(NomeEmpresa(999), "");
    EXPECT_EQ(NomeEmpresa(3), "INDÚSTRIA PARANAENSE DE EMBALAGENS LTDA");
}

TEST_F(Rotinas, LogotipoEmpresaOfTheSessionCompany)
{
    const std::pair<int, bool> cases[] = {{1, true}, {4, false} /* not a bitmap */, {5, false} /* none */,
                                          {999, false} /* no company */};
    for (const auto& [company, hasLogo] : cases) {
        // LogotipoEmpresa takes no argument and follows the session's company, so the company has
        // to be set before each call.
        DataModule_Library->SetEmpresa(company);
        const QImage logo = LogotipoEmpresa();
        EXPECT_EQ(!logo.isNull(), hasLogo) << "company " << company;
    }
}

TEST_F(Rotinas, UsuarioBancoAndEmpresaAtual)
{
    EXPECT_EQ(UsuarioBanco(), "DEMO");
    DataModule_Library->SetEmpresa(6);
    EXPECT_EQ(EmpresaAtual(), 6);
}

TEST_F(Rotinas, BuscaValor)
{
    // Table, result column and key column stay fixed, so the cases below differ only in the
    // condition and the key.
    const auto razao = [](const std::string& condicao, const data::Variant& chave) {
        return BuscaValor("ZELTA_VEN.ENTIDADE", "RAZAO_SOCIAL", "ID_ENTIDADE", condicao, chave);
    };
    EXPECT_EQ(razao("", 4).toText(), "Carla Dias");
    // A text key finds the same record as the number.
    EXPECT_EQ(razao("", "4").toText(), "Carla Dias");
    EXPECT_TRUE(razao("", 999).isNull());
    EXPECT_TRUE(razao("", data::Variant()).isNull());
    // Record 4 exists, as the lines above show, but the extra condition rules it out, and that
    // reads as null just like an unknown key.
    EXPECT_TRUE(razao("ATIVA = 1", 4).isNull());
    // The condition is one parenthesised clause: its OR cannot widen the key test.
    EXPECT_EQ(razao("ATIVA = 1 OR ATIVA = 0", 4).toText(), "Carla Dias");
    // Without the parentheses AND would bind before OR, and record 1 could answer although key 4
    // was asked for.
    EXPECT_TRUE(razao("ATIVA = 1 OR ID_ENTIDADE = 1", 4).isNull());
}

TEST_F(Rotinas, BuscaRegistro)
{
    const auto registro = BuscaRegistro("ZELTA_VEN.ENTIDADE", "RAZAO_SOCIAL, FANTASIA, ATIVA", "ID_ENTIDADE", "", 2);
    ASSERT_NE(registro, nullptr);
    // Fatal checks come first, because the lines below dereference the pointer and index the
    // fields in the order of the column list.
    ASSERT_EQ(registro->size(), 3u);
    EXPECT_EQ((*registro)[0].name(), "RAZAO_SOCIAL");
    EXPECT_EQ((*registro)[0].asString(), "Bruno Lima");
    EXPECT_EQ((*registro)[2].name(), "ATIVA");
    EXPECT_EQ((*registro)[2].asString(), "1");
    // Record 2 has ATIVA = 1, so this condition leaves no row and the result is a null pointer,
    // not an empty record.
    EXPECT_EQ(BuscaRegistro("ZELTA_VEN.ENTIDADE", "RAZAO_SOCIAL", "ID_ENTIDADE", "ATIVA = 0", 2), nullptr);
}

TEST_F(Rotinas, ValorConfiguracao)
{
    EXPECT_EQ(ValorConfiguracao("PLANO_CONTAS_UNIFICADO").toInteger(), 1);
    EXPECT_TRUE(ValorConfiguracao("FAIXA_NUMERICA_USUARIO").isNull());
}

TEST_F(Rotinas, ProximoSequencial)
{
    // The surrounding blanks are dropped: both spellings advance the same sequence. The start
    // value depends on earlier use, so the second call is compared with the first and not with a
    // fixed number.
    const double first = ProximoSequencial("  ZELTA_MAT.SQ_PARAMETRO_MATERIAIS ");
    EXPECT_EQ(ProximoSequencial("ZELTA_MAT.SQ_PARAMETRO_MATERIAIS"), first + 1);
    try {
        ProximoSequencial("  ZELTA_MAT.SQ_NAO_EXISTE  ");
        FAIL() << "an unknown sequence gave a value";
    } catch (const std::exception& error) {
        // The message carries the trimmed name.
        EXPECT_STREQ(error.what(), "Sequence ZELTA_MAT.SQ_NAO_EXISTE não existe!");
    }
}

TEST_F(Rotinas, DataHoraServidorIsTheServerClockInWholeSeconds)
{
    const QDateTime agora = QDateTime::currentDateTime();
    const double local = data::encodeDateTime({agora.date().year(), agora.date().month(), agora.date().day(),
                                               agora.time().hour(), agora.time().minute(), agora.time().second(), 0});
    const double servidor = DataHoraServidor();
    // Date values count days, so 5.0 / 86400 allows five seconds between the two clocks.
    EXPECT_NEAR(servidor, local, 5.0 / 86400);
    const double segundos = servidor * 86400;
    // Times 86400 the value is in seconds and must be whole; the tolerance only absorbs rounding
    // of the double.
    EXPECT_NEAR(segundos, std::round(segundos), 1e-3);
}

// Holds one existing record open with cached updates; the tests change its fields without posting
// them.
class RegistroAlteradoTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        query.setSqlText("select ID_ENTIDADE, RAZAO_SOCIAL, FANTASIA from zelta_ven.entidade where id_entidade = 1");
        query.setCachedUpdates(true);
        query.open();
    }
    data::Query query{"Data_Base"};
};

TEST_F(RegistroAlteradoTest, NoQueryClosedOrBrowsing)
{
    // A null pointer, an open query that is only browsing and a closed query all count as
    // unchanged.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&query));
    query.close();
    EXPECT_FALSE(RegistroAlterado(&query));
}

TEST_F(RegistroAlteradoTest, EditComparesTextWithTheValueRead)
{
    query.edit();
    // Assigning the text already there is no change, and the key compares equal when set through
    // the text "1". Only the new FANTASIA below differs from the value read.
    query.fieldByName("RAZAO_SOCIAL").setAsString("Ana Souza");
    query.fieldByName("ID_ENTIDADE").setAsString("1");
    EXPECT_FALSE(RegistroAlterado(&query));
    query.fieldByName("FANTASIA").setAsString("Aninha");
    EXPECT_TRUE(RegistroAlterado(&query));
}

TEST_F(RegistroAlteradoTest, InsertCountsAnyValue)
{
    query.insert();
    // A fresh insert has no value read to compare with, so it stays unchanged until some field
    // gets a value.
    EXPECT_FALSE(RegistroAlterado(&query));
    query.fieldByName("FANTASIA").setAsString("Nova");
    EXPECT_TRUE(RegistroAlterado(&query));
}

class ClausulaInTest : public LibraryTest {
protected:
    std::int64_t count(const std::string& where)
    {
        // The text is appended after AND without parentheses, so an OR in it would count rows of
        // other keys too. std::get throws if the count is not a 64-bit integer.
        return std::get<std::int64_t>(scalar("select count(*) from zelta.clausula_in where chave = 10 and " + where));
    }
};

TEST_F(ClausulaInTest, ValuesGoToTheColumnOfTheirType)
{
    // The type of the value picks the column: text goes to CARACTER, integers and fractions share
    // NUMERO, dates go to DATA.
    InsereClausulaIn(10, "AB");
    InsereClausulaIn(10, 7);
    InsereClausulaIn(10, 1.5);
    InsereClausulaIn(10, data::Variant::dateTime(data::encodeDateTime({2026, 3, 1})));
    EXPECT_EQ(count("CARACTER = 'AB'"), 1);
    EXPECT_EQ(count("NUMERO = 7"), 1);
    EXPECT_EQ(count("NUMERO = 1.5"), 1);
    EXPECT_EQ(count("DATA = TO_DATE('01/03/2026', 'DD/MM/YYYY')"), 1);

    LimpaClausulaIn(10);
    // The condition 1 = 1 counts all rows under key 10, whatever column they fill.
    EXPECT_EQ(count("1 = 1"), 0);
}

TEST_F(ClausulaInTest, RefusesOtherTypesAndInsertsNothing)
{
    for (const data::Variant& valor : {data::Variant(true), data::Variant(), data::Variant(data::Blob{1, 2})}) {
        try {
            InsereClausulaIn(10, valor);
            // A non-fatal failure lets the loop go on to the remaining types.
            ADD_FAILURE() << "accepted a value of type " << data::variantTypeName(valor.type());
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), "Tipo de dado inválido!");
        }
    }
    EXPECT_EQ(count("1 = 1"), 0);
}

TEST(SubstituiTexto, ReplacesLeftToRightWithoutRescanning)
{
    // The first two letters become "b" and the search resumes after them, where a lone "a" no
    // longer matches.
    EXPECT_EQ(SubstituiTexto("aaa", "aa", "b"), "ba");
    EXPECT_EQ(SubstituiTexto("*BDE*LANG*BDE*", "*BDE*", ""), "LANG");
    // The inserted "bb" is not searched again; otherwise this replacement would never end.
    EXPECT_EQ(SubstituiTexto("ab", "b", "bb"), "abb");
    EXPECT_EQ(SubstituiTexto("Abc", "a", "x"), "Abc");
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
}

TEST_F(Rotinas, LayoutAtivoAndEntidadeAtiva)
{
    EXPECT_EQ(LayoutAtivo(1), 1);
    EXPECT_EQ(LayoutAtivo(3), 0);
    // An unknown code gives 0, the same as an inactive one.
    EXPECT_EQ(LayoutAtivo(99), 0);
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(4), 0);
    EXPECT_EQ(EntidadeAtiva(99), 0);
}

TEST(HoraParaFracaoDia, ReadsHoursAndMinutes)
{
    // Expected values are minutes over 1440: 23h59 is 1439 / 1440. The separator need not be a
    // colon, blanks around the time and a one-digit hour are accepted, and a bad hour or minute
    // turns the whole result into 0, the same as midnight.
    const std::pair<const char*, double> cases[] = {
        {"12:00", 0.5}, {"06:30", 6.5 / 24}, {"00:00", 0}, {"23h59", (23 * 60 + 59) / 1440.0},
        {"ab:00", 0},   {"12:xy", 0},         {"", 0},      {"7", 0},
        {" 6:30", 6.5 / 24}, {"6:30", 6.5 / 24}, {" 9:05 ", (9 * 60 + 5) / 1440.0},
    };
    for (const auto& [hora, fracao] : cases)
        EXPECT_NEAR(HoraParaFracaoDia(hora), fracao, 1e-12) << hora;
}

} // namespace
