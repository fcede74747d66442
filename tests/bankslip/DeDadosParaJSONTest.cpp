/*
 * Checks the global maps that CriaMapasDeDados builds and LiberaMapasDeDados releases: their sizes
 * and order, lookup by key, and a release that fails partway. The fixture builds and releases them
 * around each of its tests; the last test stands outside it because it releases them with its own
 * callback.
 */
#include "src/bankslip/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class MapasDeDados : public ::testing::Test {
protected:
    void SetUp() override { CriaMapasDeDados(); }
    void TearDown() override { LiberaMapasDeDados(); }
};

TEST_F(MapasDeDados, HaveTheirItemCountsAndOrder)
{
    EXPECT_EQ(MapaTitulo->Count(), 58);
    EXPECT_EQ(MapaImpressao->Count(), 1);
    EXPECT_EQ(MapaCedente->Count(), 11);
    EXPECT_EQ(MapaConta->Count(), 10);
    EXPECT_EQ(MapaConvenio->Count(), 15);

    EXPECT_EQ(MapaTitulo->Objeto(0)->NomeColunaAPI(), "TituloLocalPagamento");
    // Positions start at 0, so 57 is the last of the 58 entries.
    EXPECT_EQ(MapaTitulo->Objeto(57)->NomeColunaAPI(), "TituloTipoCobranca");
    EXPECT_EQ(MapaCedente->Chave(10), "CedenteEmail");
    EXPECT_EQ(MapaConvenio->Chave(8), "Conta");
}

TEST_F(MapasDeDados, LookupByKeyFindsTheEntryWithItsType)
{
    struct Caso {
        TMapaDeDados* Mapa;
        const char* Chave;
        const char* PropriedadeAPI;
        TJSONTipoCampo Tipo;
    };
    // An empty Chave is looked up like the others, and an empty PropriedadeAPI expects an entry
    // without an API name.
    const Caso Casos[] = {
        {MapaTitulo, "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
        {MapaTitulo, "DATA_VENCIMENTO", "TituloDataVencimento", TJSONTipoCampo::tpString},
        {MapaTitulo, "", "TituloCodDesconto", TJSONTipoCampo::tpString},
        {MapaImpressao, "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", TJSONTipoCampo::tpInteger},
        {MapaConta, "ContaValidacaoAtiva", "", TJSONTipoCampo::tpBoolean},
        {MapaConvenio, "ConvenioDensidaDeRemessa", "", TJSONTipoCampo::tpInteger},
    };
    for (const auto& C : Casos) {
        SCOPED_TRACE(C.Chave);
        const TDeDadosParaJSON* Entrada = C.Mapa->Busca(C.Chave);
        // Stops the test here on a missing key, before the pointer is dereferenced below.
        ASSERT_NE(Entrada, nullptr);
        EXPECT_EQ(Entrada->NomeColunaAPI(), C.PropriedadeAPI);
        EXPECT_EQ(Entrada->TipoDoCampoJSON(), C.Tipo);
    }
    EXPECT_EQ(MapaTitulo->Busca("NAO_EXISTE"), nullptr);
}

TEST(LiberaMapasDeDados, GoesOnPastAnEntryWhoseReleaseFails)
{
    CriaMapasDeDados();
    int Liberadas = 0;
    LiberaMapasDeDados([&](std::unique_ptr<TDeDadosParaJSON>& Entrada) {
        // Throws before the count, so this entry is left out of Liberadas.
        if (Entrada->NomeColunaAPI() == "TituloValor")
            throw std::runtime_error("falha ao liberar");
        ++Liberadas;
    });
    // The five maps hold 95 entries; one throws, leaving 94.
    EXPECT_EQ(Liberadas, 58 + 1 + 11 + 10 + 15 - 1);
    EXPECT_EQ(MapaTitulo, nullptr);
    EXPECT_EQ(MapaConvenio, nullptr);
}

} // namespace
