#include "src/supplies_parameters/historico/HistoricoParametros.h"

#include "platform/data/DateTime.h"
#include "platform/data/Query.h"
#include "platform/data/TextConversion.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::optional<std::string> TextoOuNulo(const data::Field& campo)
{
    if (campo.isNull())
        return std::nullopt;
    return campo.asString();
}

// A list rewritten whole (deleted, then inserted again) shows in its change set as what
// moved: a row deleted and inserted with the same key is one change from the old value
// to the new, and none when they are the same.
void JuntaReescritas(std::vector<AlteracaoHistorico>& alteracoes)
{
    std::vector<AlteracaoHistorico> juntas;
    for (AlteracaoHistorico& alteracao : alteracoes) {
        auto par = std::find_if(juntas.begin(), juntas.end(), [&](const AlteracaoHistorico& outra) {
            return outra.tabela == alteracao.tabela && outra.chave == alteracao.chave && outra.coluna == alteracao.coluna
                   && ((outra.operacao == "D" && alteracao.operacao == "I")
                       || (outra.operacao == "I" && alteracao.operacao == "D"));
        });
        if (par == juntas.end()) {
            juntas.push_back(std::move(alteracao));
            continue;
        }
        const AlteracaoHistorico& excluida = par->operacao == "D" ? *par : alteracao;
        const AlteracaoHistorico& incluida = par->operacao == "D" ? alteracao : *par;
        AlteracaoHistorico junta{alteracao.tabela, alteracao.chave, "U", alteracao.coluna, excluida.anterior, incluida.novo};
        if (junta.anterior == junta.novo)
            juntas.erase(par);
        else
            *par = std::move(junta);
    }
    alteracoes = std::move(juntas);
}

} // namespace

std::vector<ConjuntoHistorico> LeHistorico(const FiltroHistorico& filtro)
{
    data::Query historico("Data_Base");
    std::vector<std::string> sql = {
        "select h.conjunto, h.data_hora, h.usuario, h.programa, h.tabela, h.chave, h.operacao, h.coluna, ",
        "       h.valor_anterior, h.valor_novo ",
        "  from zelta_mat.historico_parametros h ",
        " where (h.codigo_empresa = :empresa or h.codigo_empresa is null) "};
    if (filtro.desde)
        sql.push_back("   and h.data_hora >= :desde ");
    if (filtro.ate)
        sql.push_back("   and h.data_hora <= :ate ");
    if (!filtro.coluna.empty())
        sql.push_back("   and h.coluna = :coluna ");
    if (!filtro.usuario.empty())
        sql.push_back("   and h.usuario = :usuario ");
    if (filtro.conjunto)
        sql.push_back("   and h.conjunto = :conjunto ");
    sql.push_back(" order by h.data_hora desc, h.conjunto desc, h.tabela, h.chave, h.coluna ");
    historico.setSql(sql);
    historico.paramByName("empresa").setAsInteger(filtro.empresa);
    if (filtro.desde)
        historico.paramByName("desde").setAsDateTime(*filtro.desde);
    if (filtro.ate)
        historico.paramByName("ate").setAsDateTime(*filtro.ate);
    if (!filtro.coluna.empty())
        historico.paramByName("coluna").setAsString(filtro.coluna);
    if (!filtro.usuario.empty())
        historico.paramByName("usuario").setAsString(filtro.usuario);
    if (filtro.conjunto)
        historico.paramByName("conjunto").setAsInteger(*filtro.conjunto);
    historico.open();

    std::vector<ConjuntoHistorico> conjuntos;
    for (; !historico.eof(); historico.next()) {
        const std::int64_t numero = historico.fieldByName("CONJUNTO").asInteger();
        if (conjuntos.empty() || conjuntos.back().conjunto != numero) {
            conjuntos.push_back({numero, historico.fieldByName("DATA_HORA").asDateTime(),
                                 historico.fieldByName("USUARIO").asString(),
                                 historico.fieldByName("PROGRAMA").asString(), {}});
        }
        conjuntos.back().alteracoes.push_back(
            {historico.fieldByName("TABELA").asString(), historico.fieldByName("CHAVE").asString(),
             historico.fieldByName("OPERACAO").asString(), historico.fieldByName("COLUNA").asString(),
             TextoOuNulo(historico.fieldByName("VALOR_ANTERIOR")), TextoOuNulo(historico.fieldByName("VALOR_NOVO"))});
    }
    for (ConjuntoHistorico& conjunto : conjuntos)
        JuntaReescritas(conjunto.alteracoes);
    std::erase_if(conjuntos, [](const ConjuntoHistorico& conjunto) { return conjunto.alteracoes.empty(); });
    return conjuntos;
}

data::Variant ValorGuardado(const std::optional<std::string>& texto, bool data, bool numero)
{
    if (!texto)
        return {};
    if (data) {
        std::string iso = *texto;
        if (iso.size() > 10 && iso[10] == 'T')
            iso[10] = ' '; // the server's JSON form
        if (const auto dia = data::fromIsoText(iso))
            return data::Variant::dateTime(*dia);
    }
    if (numero) {
        char* fim = nullptr;
        const double valor = std::strtod(texto->c_str(), &fim);
        if (!texto->empty() && fim && *fim == '\0')
            return data::Variant(valor);
    }
    return data::Variant(*texto);
}
