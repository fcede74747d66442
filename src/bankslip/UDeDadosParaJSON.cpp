/*
 * Holds the tables that tie data-set columns to the bank-slip service's properties and turns them
 * into five global maps. CriaMapasDeDados must run before the globals are used, and
 * LiberaMapasDeDados empties and deletes the maps and sets the pointers back to null. The title
 * and print maps are keyed by column name, the other three by property name. Lookups go through
 * TMapaDeDados, which searches its items in insertion order.
 */
#include "src/bankslip/UDeDadosParaJSON.h"

#include <algorithm>
#include <cctype>

// These pointers own their maps and are null before creation and after release. Creating
// overwrites them without freeing, so each creation has to be paired with a release before the
// next one.
TMapaDeDados* MapaTitulo = nullptr;
TMapaDeDados* MapaImpressao = nullptr;
TMapaDeDados* MapaCedente = nullptr;
TMapaDeDados* MapaConta = nullptr;
TMapaDeDados* MapaConvenio = nullptr;

TDeDadosParaJSON::TDeDadosParaJSON(std::string ANomeColunaDataSet, TJSONTipoCampo ATipoDoCampoJSon,
                                   std::string ANomeColunaAPI)
    : FNomeColunaDataSet(std::move(ANomeColunaDataSet)),
      FTipoDoCampoJSON(ATipoDoCampoJSon),
      FNomeColunaAPI(std::move(ANomeColunaAPI))
{
}

namespace {

// Passing both ends of both strings makes texts of different length unequal without reading past
// the shorter one: "uf" matches "UF", but "CEP" does not match "CEPX". The characters are taken as
// unsigned because std::tolower is undefined for negative values, which accented bytes can be in a
// plain char.
bool MesmoTexto(const std::string& A, const std::string& B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// Coluna serves twice in CriaMapaTitulo, as the map key and as the entry's column name.
struct ItemTitulo {
    const char* Coluna;
    const char* PropriedadeAPI;
};

// Item order is the service's property order; an empty column means no data-set
// column supplies the value.
constexpr ItemTitulo ItensTitulo[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
    {"EMAIL_FINANCEIRO", "SacadoEmail"},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
    {"BAIRRO", "SacadoEnderecoBairro"},
    {"CEP", "SacadoEnderecoCep"},
    {"CIDADE", "SacadoEnderecoCidade"},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
    {"ENDERECO", "SacadoEnderecoLogradouro"},
    {"SacadoEnderecoPais", "SacadoEnderecoPais"},
    {"UF", "SacadoEnderecoUf"},
    {"NOME_CLIENTE", "SacadoNome"},
    {"SacadoTelefone", "SacadoTelefone"},
    {"SacadoCelular", "SacadoCelular"},
    {"DATA_EMISSAO", "TituloDataEmissao"},
    {"DATA_VENCIMENTO", "TituloDataVencimento"},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
    {"NUMERO_TITULO", "TituloNumeroDocumento"},
    {"VALOR", "TituloValor"},
    {"ACEITE_COBRANCA", "TituloAceite"},
    {"TituloDocEspecie", "TituloDocEspecie"},
    {"", "TituloCodDesconto"},
    {"DATA_DESCONTO", "TituloDataDesconto"},
    {"DESCONTO", "TituloValorDescontoTaxa"},
    {"", "TituloCodDesconto2"},
    {"", "TituloDataDesconto2"},
    {"", "TituloValorDescontoTaxa2"},
    {"", "TituloCodigoJuros"},
    {"", "TituloDataJuros"},
    {"", "TituloValorJuros"},
    {"TituloCodigoMulta", "TituloCodigoMulta"},
    {"TituloDataMulta", "TituloDataMulta"},
    {"MULTA", "TituloValorMultaTaxa"},
    {"TituloCodProtesto", "TituloCodProtesto"},
    {"DIAS_PROTESTO", "TituloPrazoProtesto"},
    {"", "TituloCodBaixaDevolucao"},
    {"", "TituloPrazoBaixa"},
    {"", "TituloSacadorAvalista"},
    {"", "TituloSacadorAvalistaEndereco"},
    {"", "TituloSacadorAvalistaCidade"},
    {"", "TituloSacadorAvalistaCEP"},
    {"", "TituloSacadorAvalistaUF"},
    {"", "TituloInscricaoSacadorAvalista"},
    {"", "TituloEmissaoBoleto"},
    {"", "TituloCategoria"},
    {"", "TituloPostagemBoleto"},
    {"", "TituloCodEmissaoBloqueto"},
    {"", "TituloOutrosAcrescimos"},
    {"", "TituloInformacoesAdicionais"},
    {"", "TituloInstrucoes"},
    {"", "TituloParcela"},
    {"", "TituloVariacaoCarteira"},
    {"", "TituloCodigoReferencia"},
    {"", "TituloTipoCobranca"},
};

// Here the property name is the key and the type is stated per item, whereas CriaMapaTitulo works
// the type out itself.
struct ItemPropriedade {
    const char* PropriedadeAPI;
    TJSONTipoCampo Tipo;
};

using enum TJSONTipoCampo;

// The position of an item in these arrays becomes its index in the map, so reordering them changes
// what Chave(Index) and Objeto(Index) return.
constexpr ItemPropriedade ItensCedente[] = {
    {"CedenteRazaoSocial", tpString},        {"CedenteNomeFantasia", tpString},
    {"CedenteCPFCNPJ", tpString},            {"CedenteEnderecoLogradouro", tpString},
    {"CedenteEnderecoNumero", tpString},     {"CedenteEnderecoComplemento", tpString},
    {"CedenteEnderecoBairro", tpString},     {"CedenteEnderecoCEP", tpString},
    {"CedenteEnderecoCidadeIBGE", tpString}, {"CedenteTelefone", tpString},
    {"CedenteEmail", tpString},
};

// The two flags are typed tpBoolean; the bank, branch and account codes are tpString, a type that
// can keep leading zeros and non-digit characters.
constexpr ItemPropriedade ItensConta[] = {
    {"ContaCodigoBanco", tpString},        {"ContaAgencia", tpString},
    {"ContaAgenciaDV", tpString},          {"ContaNumero", tpString},
    {"ContaNumeroDV", tpString},           {"ContaTipo", tpString},
    {"ContaCodigoBeneficiario", tpString}, {"ContaCodigoEmpresa", tpString},
    {"ContaValidacaoAtiva", tpBoolean},    {"ContaImpressaoAtualizada", tpBoolean},
};

// The names are lookup keys and must stay spelt as the callers ask for them; only a difference in
// case is forgiven.
constexpr ItemPropriedade ItensConvenio[] = {
    {"ConvenioNumero", tpString},
    {"ConvenioDescricao", tpString},
    {"ConvenioCarteira", tpString},
    {"ConvenioEspecie", tpString},
    {"ConvenioPadraoCNAB", tpString},
    {"ConvenioReiniciarDiariamente", tpBoolean},
    {"ConvenioNumeroRemessa", tpString},
    {"ConvenioUtilizaVan", tpBoolean},
    {"Conta", tpInteger},
    {"ConvenioDensidaDeRemessa", tpInteger},
    {"ConvenioApiId", tpString},
    {"ConvenioApiKey", tpString},
    {"ConvenioApiSecret", tpString},
    {"ConvenioEstacao", tpString},
    {"ConvenioNossoNumeroBanco", tpBoolean},
};

// The caller owns the returned map; here that is the global MapaTitulo, released through
// LiberaMapa.
TMapaDeDados* CriaMapaTitulo()
{
    auto* Mapa = new TMapaDeDados;
    for (const auto& Item : ItensTitulo) {
        const std::string Propriedade = Item.PropriedadeAPI;
        // TituloValor is the only title property typed as money; the rest, dates and rates
        // included, are strings. The item VALOR gives key "VALOR", type tpMoney and property
        // "TituloValor", while CEP gives tpString.
        const auto Tipo = Propriedade == "TituloValor" ? tpMoney : tpString;
        Mapa->Add(Item.Coluna, std::make_unique<TDeDadosParaJSON>(Item.Coluna, Tipo, Propriedade));
    }
    return Mapa;
}

TMapaDeDados* CriaMapaImpressao()
{
    auto* Mapa = new TMapaDeDados;
    Mapa->Add("TIPO_IMPRESSAO_PLUGBOLETO",
              std::make_unique<TDeDadosParaJSON>("TIPO_IMPRESSAO_PLUGBOLETO", tpInteger, "TipoImpressao"));
    return Mapa;
}

// Maps keyed by the service's property name; their entries name no column.
template <std::size_t N>
TMapaDeDados* CriaMapaPorPropriedade(const ItemPropriedade (&Itens)[N])
{
    // The array comes in by reference, so its length N is deduced and the loop covers exactly the
    // items declared, with no count to keep in step.
    auto* Mapa = new TMapaDeDados;
    for (const auto& Item : Itens)
        Mapa->Add(Item.PropriedadeAPI, std::make_unique<TDeDadosParaJSON>("", Item.Tipo, ""));
    return Mapa;
}

// The pointer is taken by reference so that the global itself becomes null. A null map is skipped,
// which makes releasing twice, or before creation, do nothing.
void LiberaMapa(TMapaDeDados*& Mapa, const TMapaDeDados::Liberacao& Libera)
{
    if (!Mapa)
        return;
    // Must come before the delete, which would destroy the entries without passing them to Libera.
    Mapa->LiberaItens(Libera);
    delete Mapa;
    Mapa = nullptr;
}

} // namespace

// Does not look for an existing key: a repeated key adds another item, and Busca keeps finding the
// earlier one. The later one is reached by index.
void TMapaDeDados::Add(std::string Chave, std::unique_ptr<TDeDadosParaJSON> Objeto)
{
    FItens.emplace_back(std::move(Chave), std::move(Objeto));
}

// A linear search from the front, so the first of several equal keys wins; -1 means no match.
int TMapaDeDados::IndexOf(const std::string& Chave) const
{
    for (int I = 0; I < Count(); ++I)
        if (MesmoTexto(FItens[I].first, Chave))
            return I;
    return -1;
}

// The map keeps ownership of the entry returned, so the pointer is good only until the items are
// released. An unknown key gives null, which callers must test for.
TDeDadosParaJSON* TMapaDeDados::Busca(const std::string& Chave) const
{
    const int I = IndexOf(Chave);
    return I < 0 ? nullptr : Objeto(I);
}

void TMapaDeDados::LiberaItens(const Liberacao& Libera)
{
    for (auto& Item : FItens) {
        try {
            // Libera receives the owning pointer itself, so it may free the entry or move it
            // elsewhere; the reset that follows does nothing if the pointer is already null. With
            // no Libera given, the reset alone frees the entry.
            if (Libera)
                Libera(Item.second);
            Item.second.reset();
        } catch (...) {
            // One entry that cannot be released must not keep the others alive.
        }
    }
    // Also destroys an entry whose Libera threw: if the third of five fails, its reset is skipped,
    // the fourth and fifth are still handled, and the third goes here.
    FItens.clear();
}

void CriaMapasDeDados()
{
    MapaTitulo = CriaMapaTitulo();
    MapaImpressao = CriaMapaImpressao();
    MapaCedente = CriaMapaPorPropriedade(ItensCedente);
    MapaConta = CriaMapaPorPropriedade(ItensConta);
    MapaConvenio = CriaMapaPorPropriedade(ItensConvenio);
}

// The same Libera is applied to each map in turn. One that throws does not stop the sequence,
// since LiberaItens catches it entry by entry.
void LiberaMapasDeDados(const TMapaDeDados::Liberacao& Libera)
{
    LiberaMapa(MapaTitulo, Libera);
    LiberaMapa(MapaImpressao, Libera);
    LiberaMapa(MapaCedente, Libera);
    LiberaMapa(MapaConta, Libera);
    LiberaMapa(MapaConvenio, Libera);
}
