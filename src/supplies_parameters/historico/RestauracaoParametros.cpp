#include "src/supplies_parameters/historico/RestauracaoParametros.h"

#include "platform/data/Query.h"
#include "src/supplies_parameters/model/GravacaoParametros.h"
#include "src/supplies_parameters/model/RegistroParametros.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A list of the record the history knows, by the row's key within its owner.
struct ListaRestauravel {
    const char* tabela;
    const char* chave;
    bool chaveNumerica;
    const char* dono;        // CODIGO_EMPRESA or the record's ID_PARAMETRO_MATERIAIS
    const char* identidade;  // a key column of its own, filled from `sequencia`; null when `chave` is it
    const char* sequencia;
    std::vector<const char*> colunas;
};

const std::vector<ListaRestauravel>& Listas()
{
    static const std::vector<ListaRestauravel> listas = {
        {"PARAMETRO_COTACAO_PARTICIPANTE", "ID_PARAM_COTACAO_PARTICIPANTE", true, "ID_PARAMETRO_MATERIAIS", nullptr,
         nullptr, {"VALOR_INICIAL", "VALOR_FINAL", "QUANTIDADE_PARTICIPANTE"}},
        {"PARAMETRO_MATERIAIS_USUARIO_CP", "USUARIO", false, "CODIGO_EMPRESA", "ID_PARAMETRO_MATERIAIS_USUARIO",
         "ZELTA_MAT.SQ_PARAMETRO_MATERIAIS_USUARIO", {}},
        {"MATERIAL_SAIDA_CODBARRAS", "CODIGO_MATERIAL", true, "CODIGO_EMPRESA", "ID_MATERIAL_SAIDA_CODBARRAS",
         "ZELTA_MAT.SQ_MATERIAL_SAIDA_CODBARRAS", {"TIPO_CODIGO_BARRA"}},
    };
    return listas;
}

const ListaRestauravel* Lista(const std::string& tabela)
{
    for (const ListaRestauravel& lista : Listas())
        if (tabela == lista.tabela)
            return &lista;
    return nullptr;
}

// Kept by the job routines of the save, never by a restore.
bool ColunaDosJobs(const std::string& coluna) { return coluna.starts_with("NUMERO_JOB_"); }

std::optional<std::string> TextoGuardado(const data::Variant& valor)
{
    if (valor.isNull())
        return std::nullopt;
    return valor.toText();
}

data::Variant DonoDaLista(const ListaRestauravel& lista, RegistroParametros& registro, std::int64_t empresa)
{
    if (std::string(lista.dono) == "CODIGO_EMPRESA")
        return data::Variant(static_cast<double>(empresa));
    return registro.Q_Parametros.fieldByName("ID_PARAMETRO_MATERIAIS").value();
}

void LigaChave(data::Query& consulta, const ListaRestauravel& lista, const std::string& chave, const data::Variant& dono)
{
    consulta.paramByName("DONO").setValue(dono);
    if (lista.chaveNumerica)
        consulta.paramByName("CHAVE").setAsFloat(std::stod(chave));
    else
        consulta.paramByName("CHAVE").setAsString(chave);
}

std::string Onde(const ListaRestauravel& lista)
{
    return std::string(" WHERE ") + lista.dono + " = :DONO AND " + lista.chave + " = :CHAVE";
}

// The stored row of a list, its columns by name; none when it does not exist.
std::optional<std::map<std::string, std::optional<std::string>>> LinhaAtual(const ListaRestauravel& lista,
                                                                             const std::string& chave,
                                                                             const data::Variant& dono)
{
    data::Query linha;
    std::string colunas = lista.chave;
    for (const char* coluna : lista.colunas)
        colunas += std::string(", ") + coluna;
    linha.setSqlText("SELECT " + colunas + " FROM ZELTA_MAT." + lista.tabela + Onde(lista));
    LigaChave(linha, lista, chave, dono);
    linha.open();
    if (linha.isEmpty())
        return std::nullopt;
    std::map<std::string, std::optional<std::string>> valores;
    for (const char* coluna : lista.colunas)
        valores[coluna] = TextoGuardado(linha.fieldByName(coluna).value());
    return valores;
}

// Each (table, row, column) once, with the change that decides what it goes back to.
using Decisivas = std::vector<AlteracaoHistorico>;

PlanoRestauracao Planeja(RegistroParametros& registro, std::int64_t empresa, const Decisivas& decisivas)
{
    PlanoRestauracao plano;
    std::map<std::pair<std::string, std::string>, PassoRestauracao> linhas; // list rows
    for (const AlteracaoHistorico& alteracao : decisivas) {
        if (alteracao.tabela == "PARAMETRO_MATERIAIS") {
            if (alteracao.operacao != "U")
                throw RestauracaoRecusada("o registro da empresa foi incluído ou excluído nesse período; a restauração "
                                          "não exclui nem recria o registro");
            if (ColunaDosJobs(alteracao.coluna))
                continue;
            const data::FieldType tipo = registro.Q_Parametros.fieldByName(alteracao.coluna).dataType();
            const data::Variant alvo = ValorGuardado(alteracao.anterior, tipo == data::FieldType::DateTime,
                                                     tipo == data::FieldType::Integer || tipo == data::FieldType::Float);
            const std::optional<std::string> atual = TextoGuardado(registro.Valor(alteracao.coluna));
            registro.DefineValor(alteracao.coluna, alvo);
            const std::optional<std::string> depois = TextoGuardado(registro.Valor(alteracao.coluna));
            if (atual != depois)
                plano.passos.push_back({alteracao.tabela, {}, alteracao.coluna, atual, depois, true});
            continue;
        }
        const ListaRestauravel* lista = Lista(alteracao.tabela);
        if (!lista) {
            plano.deixados.push_back(alteracao);
            continue;
        }
        auto [linha, nova] = linhas.try_emplace({alteracao.tabela, alteracao.chave});
        if (nova) {
            linha->second.tabela = alteracao.tabela;
            linha->second.chave = alteracao.chave;
            linha->second.existe = alteracao.operacao != "I";
        }
    }
    // What each list row goes back to, against what is stored now.
    for (const auto& [onde, passo] : linhas) {
        const ListaRestauravel& lista = *Lista(passo.tabela);
        const auto atual = LinhaAtual(lista, passo.chave, DonoDaLista(lista, registro, empresa));
        if (!passo.existe) {
            if (atual)
                plano.passos.push_back({passo.tabela, passo.chave, {}, passo.chave, std::nullopt, false});
            continue;
        }
        if (!atual)
            plano.passos.push_back({passo.tabela, passo.chave, {}, std::nullopt, passo.chave, true});
        for (const AlteracaoHistorico& alteracao : decisivas) {
            if (alteracao.tabela != passo.tabela || alteracao.chave != passo.chave
                || std::find_if(lista.colunas.begin(), lista.colunas.end(),
                                [&](const char* coluna) { return alteracao.coluna == coluna; })
                       == lista.colunas.end())
                continue;
            const std::optional<std::string> agora = atual ? atual->at(alteracao.coluna) : std::nullopt;
            if (!atual || agora != alteracao.anterior)
                plano.passos.push_back({passo.tabela, passo.chave, alteracao.coluna, agora, alteracao.anterior, true});
        }
    }
    return plano;
}

void GravaLinha(const ListaRestauravel& lista, const std::string& chave, const data::Variant& dono,
                const std::vector<const PassoRestauracao*>& passos, bool existe)
{
    data::Query comando;
    const bool existia = LinhaAtual(lista, chave, dono).has_value();
    if (!existe) {
        comando.setSqlText(std::string("DELETE FROM ZELTA_MAT.") + lista.tabela + Onde(lista));
    } else if (existia) {
        std::string sets;
        for (const PassoRestauracao* passo : passos)
            if (!passo->coluna.empty())
                sets += (sets.empty() ? "" : ", ") + passo->coluna + " = :" + passo->coluna;
        if (sets.empty())
            return;
        comando.setSqlText(std::string("UPDATE ZELTA_MAT.") + lista.tabela + " SET " + sets + Onde(lista));
    } else {
        std::string colunas = std::string(lista.dono) + ", " + lista.chave;
        std::string valores = ":DONO, :CHAVE";
        if (lista.identidade) {
            colunas += std::string(", ") + lista.identidade;
            valores += std::string(", ") + lista.sequencia + ".NEXTVAL";
        }
        for (const PassoRestauracao* passo : passos) {
            if (!passo->coluna.empty()) {
                colunas += ", " + passo->coluna;
                valores += ", :" + passo->coluna;
            }
        }
        comando.setSqlText(std::string("INSERT INTO ZELTA_MAT.") + lista.tabela + " (" + colunas + ") VALUES (" + valores
                           + ")");
    }
    LigaChave(comando, lista, chave, dono);
    if (existe)
        for (const PassoRestauracao* passo : passos)
            if (!passo->coluna.empty())
                comando.paramByName(passo->coluna).setValue(ValorGuardado(passo->alvo, false, true));
    comando.execSql();
}

void GravaListas(RegistroParametros& registro, std::int64_t empresa, const PlanoRestauracao& plano)
{
    std::map<std::pair<std::string, std::string>, std::vector<const PassoRestauracao*>> porLinha;
    for (const PassoRestauracao& passo : plano.passos)
        if (passo.tabela != "PARAMETRO_MATERIAIS")
            porLinha[{passo.tabela, passo.chave}].push_back(&passo);
    for (const auto& [onde, passos] : porLinha) {
        const ListaRestauravel& lista = *Lista(onde.first);
        const bool existe = std::all_of(passos.begin(), passos.end(), [](const PassoRestauracao* p) { return p->existe; });
        GravaLinha(lista, onde.second, DonoDaLista(lista, registro, empresa), passos, existe);
    }
}

} // namespace

PlanoRestauracao PlanejaConjunto(RegistroParametros& registro, std::int64_t empresa, std::int64_t conjunto)
{
    const auto conjuntos = LeHistorico({.empresa = empresa, .conjunto = conjunto});
    if (conjuntos.empty())
        throw RestauracaoRecusada("o conjunto de alterações " + std::to_string(conjunto)
                                  + " não está no histórico desta empresa");
    return Planeja(registro, empresa, conjuntos.front().alteracoes);
}

PlanoRestauracao PlanejaMomento(RegistroParametros& registro, std::int64_t empresa, double momento)
{
    const auto conjuntos = LeHistorico({.empresa = empresa, .desde = momento});
    Decisivas decisivas;
    std::set<std::tuple<std::string, std::string, std::string>> vistos;
    // The oldest change after the moment holds what was there at the moment.
    for (auto conjunto = conjuntos.rbegin(); conjunto != conjuntos.rend(); ++conjunto)
        for (const AlteracaoHistorico& alteracao : conjunto->alteracoes)
            if (vistos.insert({alteracao.tabela, alteracao.chave, alteracao.coluna}).second)
                decisivas.push_back(alteracao);
    return Planeja(registro, empresa, decisivas);
}

void AplicaRestauracao(RegistroParametros& registro, std::int64_t empresa, const PlanoRestauracao& plano,
                       DestinoValidacao& destino, PerguntasGravacao& perguntas, bool ensaio)
{
    CopiaToleranciaPrazoPagto(registro.Q_Parametros);
    GravacaoParametros gravacao;
    const GravacaoParametros::Contexto contexto{destino, perguntas, [&] { GravaListas(registro, empresa, plano); }};
    if (ensaio)
        gravacao.Ensaia(registro.Q_Parametros, contexto);
    else
        gravacao.Grava(registro.Q_Parametros, contexto);
}
