#include "src/supplies_parameters/model/RegrasParametros.h"

#include "platform/data/EAbort.h"
#include "platform/data/Error.h"
#include "platform/data/Query.h"
#include "platform/data/ReadsAhead.h"
#include "platform/data/TextConversion.h"
#include "src/host/U_RotinasBanco.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Caixa = CaixaValidacao;

QString Traduz(const char* texto)
{
    return TraduzRegra(texto);
}

void Recusa(DestinoValidacao& destino, int passo, const char* campo, Caixa caixa, const QString& mensagem)
{
    destino.Recusa({passo, campo, mensagem, caixa});
}

data::Field& Campo(data::Query& DataSet, const char* nome)
{
    return DataSet.fieldByName(nome);
}

bool Ligado(data::Query& DataSet, const char* nome)
{
    const data::Field& campo = Campo(DataSet, nome);
    return !campo.isNull() && campo.asFloat() == 1;
}

bool Vazio(data::Query& DataSet, const char* nome)
{
    return Campo(DataSet, nome).asString().empty();
}

std::string SemBrancos(std::string texto)
{
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// What the window shows of a column; without a window, the column's text.
std::string TextoMostrado(data::Query& DataSet, const DestinoValidacao& destino, const char* nome)
{
    return destino.TextoMostrado(nome).value_or(Campo(DataSet, nome).asString());
}

bool VazioSemBrancos(data::Query& DataSet, const char* nome)
{
    return SemBrancos(Campo(DataSet, nome).asString()).empty();
}

void ValidaLayoutEtiqueta(data::Query& DataSet, DestinoValidacao& destino)
{
    const std::string layout = Campo(DataSet, "ID_LAYOUT_ETQ_MATERIAL").asString();
    if (!layout.empty() && LayoutAtivo(data::textToFloat(layout)) == 0)
        Recusa(destino, 1, "ID_LAYOUT_ETQ_MATERIAL", Caixa::Erro,
               QCoreApplication::translate("TF_Parametros_Materiais", "O Layout (") + QString::fromStdString(layout) + QCoreApplication::translate("TF_Parametros_Materiais", ") encontra-se inativo! Por favor, verifique! "));
}

// What the editor shows beside the codes is kept with the record.
void CopiaDoEditor(data::Query& DataSet, DestinoValidacao& destino)
{
    if (const auto nome = destino.NomeEmpresa(Campo(DataSet, "CODIGO_EMPRESA").value()))
        Campo(DataSet, "RAZAO_SOCIAL").setValue(*nome);
    for (const char* campo : {"REQUISICAO_SAIDA", "APLICACAO_DIRETA", "ENTRADA_BALANCO", "DEVOLUCAO_ENTRADA"})
        if (const auto texto = destino.TextoMostrado(campo))
            Campo(DataSet, campo).setAsString(*texto);
}

void ValidaObrigatorios(data::Query& DataSet, DestinoValidacao& destino)
{
    const struct {
        const char* campo;
        const char* mensagem;
    } obrigatorios[] = {
        {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Empresa Deve Ser Informada !")},
        {"PORTA_IMPRESSAO_ETIQUETAS",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Porta Impressão Etiquetas Deve Ser Informado !")},
        {"DIAS_FUTUROS_ESTOQUE", QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Dias Futuros Estoque Deve Ser "
                                                                              "Informado !")},
        {"TIPO_MOV_DEVOLUCAO_ENTRADA",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Devolução Nota Entrada Deve Ser Informado !")},
        {"TIPO_MOV_CANCEL_DEVOL_ENTRADA",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Cancelamento Dev. N. Entrada Deve Ser Informado !")},
        {"TIPO_MOV_CANCEL_DEVOL_SAIDA",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Cancelamento Dev. N. Saída Deve Ser Informado !")},
    };
    for (const auto& obrigatorio : obrigatorios)
        if (Campo(DataSet, obrigatorio.campo).isNull())
            Recusa(destino, 3, obrigatorio.campo, Caixa::Informacao, Traduz(obrigatorio.mensagem));
}

void ValidaDevolucaoFinanceira(data::Query& DataSet, DestinoValidacao& destino)
{
    const bool adiantamento = Ligado(DataSet, "GERA_ADIANTAMENTO_DEVOLUCAO");
    const bool abatimento = Ligado(DataSet, "ABATIMENTO_TITULO_DEVOLUCAO");
    const bool tituloReceber = Ligado(DataSet, "GERAR_TITULO_RECEBER");
    const bool ocorrencia = Ligado(DataSet, "GERAR_OCORRENCIA");
    if (!adiantamento && !abatimento && !tituloReceber && !ocorrencia)
        Recusa(destino, 4, "GERA_ADIANTAMENTO_DEVOLUCAO", Caixa::Erro,
               QCoreApplication::translate("TF_Parametros_Materiais", "Atenção! É obrigatório marcar ao menos uma "
                                                                      "opção para Devolução Financeira. "
                  "Por favor verifique."));

    if (Ligado(DataSet, "PERMITE_ALTERAR_DEV_FINANCEIRA")) {
        if (Vazio(DataSet, "DEVOLUCAO_FINANCEIRA_DEFAULT"))
            Recusa(destino, 5, "DEVOLUCAO_FINANCEIRA_DEFAULT", Caixa::Erro,
                   QCoreApplication::translate("TF_Parametros_Materiais", "Atenção! É obrigatório informar a "
                                                                          "Devolução Financeira Default Suprimentos. "
                      "Por favor verifique."));
        if (Vazio(DataSet, "DEVOLUCAO_MT_PRIMA_DEFAULT"))
            Recusa(destino, 5, "DEVOLUCAO_MT_PRIMA_DEFAULT", Caixa::Erro,
                   QCoreApplication::translate("TF_Parametros_Materiais", "Atenção! É obrigatório informar a "
                                                                          "Devolução Financeira Default Matéria-Prima. "
                      "Por favor verifique."));
        return;
    }
    const data::Variant padrao = adiantamento    ? data::Variant(std::string("AD"))
                                 : abatimento    ? data::Variant(std::string("AB"))
                                 : tituloReceber ? data::Variant(std::string("TR"))
                                 : ocorrencia    ? data::Variant(std::string("OC"))
                                                 : data::Variant();
    Campo(DataSet, "DEVOLUCAO_FINANCEIRA_DEFAULT").setValue(padrao);
    Campo(DataSet, "DEVOLUCAO_MT_PRIMA_DEFAULT").setValue(padrao);
}

std::unique_ptr<data::Query> LeituraTipoBaixa(const data::Field& codigo)
{
    return LeituraBuscaValor("ZELTA_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", "", codigo.value());
}

bool TipoBaixaDesconhecido(const data::Field& codigo)
{
    const auto busca = LeituraTipoBaixa(codigo);
    busca->open();
    return busca->isEmpty() || busca->field(0).isNull();
}

void ValidaTipoBaixa(data::Query& DataSet, DestinoValidacao& destino)
{
    data::Field& codigo = Campo(DataSet, "CODIGO_BAIXA_DEVOLUCAO");
    if (codigo.isNull())
        Campo(DataSet, "TIPO_BAIXA").setAsString("");
    else if (TipoBaixaDesconhecido(codigo))
        Recusa(destino, 6, "CODIGO_BAIXA_DEVOLUCAO", Caixa::Informacao, QCoreApplication::translate("TF_Parametros_Materiais", "Tipo Baixa Inválido !"));
    if (Ligado(DataSet, "ABATIMENTO_TITULO_DEVOLUCAO") && codigo.isNull())
        Recusa(destino, 7, "CODIGO_BAIXA_DEVOLUCAO", Caixa::Informacao, QCoreApplication::translate("TF_Parametros_Materiais", "Tipo Baixa Deve Ser Informado !"));
}

void ValidaRequisicaoEFollowUp(data::Query& DataSet, DestinoValidacao& destino)
{
    if (Ligado(DataSet, "CANCELAR_REQUISICAO_AUTOMATIC") && Campo(DataSet, "DIAS_REQUISICAO").asInteger() < 1)
        Recusa(destino, 8, "DIAS_REQUISICAO", Caixa::Informacao,
               QCoreApplication::translate("TF_Parametros_Materiais", "Informe os dados corretamente ! Informe o "
                                                                      "campo \"Dias\" maior que zero \"0\" !"));
    if (Ligado(DataSet, "UTILIZA_NOTIFY_FOLLOW_UP") && Campo(DataSet, "ID_AUTO_TEXTO_FOLLOW_UP").isNull())
        Recusa(destino, 9, "ID_AUTO_TEXTO_FOLLOW_UP", Caixa::Aviso, QCoreApplication::translate("TF_Parametros_Materiais", "Auto Texto para Follow-Up não foi informado!"));
}

void ValidaSaidaBalanco(data::Query& DataSet, DestinoValidacao& destino)
{
    const data::Field& saida = Campo(DataSet, "SAIDA_BALANCO");
    if (saida.isNull())
        return;
    data::Query consulta;
    consulta.setSql({" select 1 saida ", "   from zelta_mat.tipo_movimentacao ",
                     "  where codigo_tipo_movimentacao = :codigo_tipo_movimentacao ", "    and operacao = 'S'"});
    consulta.paramByName("codigo_tipo_movimentacao").setAsFloat(saida.asFloat());
    consulta.open();
    if (consulta.isEmpty() || consulta.fieldByName("saida").asInteger() == 0)
        Recusa(destino, 10, "SAIDA_BALANCO", Caixa::AvisoSistema,
               QCoreApplication::translate("TF_Parametros_Materiais", "Tipo de movimentação não permitido! Informe "
                                                                      "um tipo de movimentação de saída!"));
}

// Each code of the returns tab must exist; its descriptions come with it.
struct BuscaDevolucao {
    const char* campo;
    std::vector<std::string> sql;
    const char* parametro;
    bool numero;
    const char* mensagem;
    std::vector<const char*> limpos;
    std::vector<std::pair<const char*, const char*>> copiados; // column, field
};

const std::vector<BuscaDevolucao>& BuscasDevolucao()
{
    static const std::vector<BuscaDevolucao> buscas = {
        {"SEQUENCIAL_CATEGORIA_DEV",
         {"SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO FROM ZELTA_VEN.CATEGORIA_PEDIDO CP WHERE "
          "CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"},
         "SEQUENCIAL_CATEGORIA_PEDIDO", true, QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "ATENÇÃO! Categoria "
                                                                                           "Saída não localizada. Por favor verifique."),
         {"DESCRICAO_CATEGORIA_DEV"}, {{"DESCRICAO", "DESCRICAO_CATEGORIA_DEV"}}},
        {"CODIGO_REPRESENTANTE_DEV",
         {"SELECT RP.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL FROM ZELTA_FIN.REPRESENTANTE RP WHERE "
          "RP.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"},
         "CODIGO_REPRESENTANTE", true, QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "ATENÇÃO! Agente não "
                                                                                    "encontrado. Por favor verifique."),
         {"RAZAO_SOCIAL_AGENTE"}, {{"RAZAO_SOCIAL", "RAZAO_SOCIAL_AGENTE"}}},
        {"NUMERO_TABELA_DEV",
         {"SELECT TP.SEQUENCIAL_TABELA_PRECO, TP.NUMERO_TABELA, TP.DESCRICAO", "  FROM ZELTA_VEN.TABELA_PRECO TP ",
          " WHERE TP.NUMERO_TABELA = :NUMERO_TABELA"},
         "NUMERO_TABELA", true, QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "ATENÇÃO! Tabela Preço não localizada. "
                                                                             "Por favor verifique."),
         {"DESC_TABELA_DEV", "SEQUENCIAL_TABELA_PRECO_DEV"},
         {{"DESCRICAO", "DESC_TABELA_DEV"}, {"SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO_DEV"}}},
        {"CODIGO_CONDICAO_PAGTO_DEV",
         {"SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.DESCRICAO ",
          "  FROM ZELTA_VEN.CONDICAO_PAGAMENTO CP ", " WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO"},
         "CODIGO_CONDICAO_PAGAMENTO", false, QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "ATENÇÃO! Condição "
                                                                                          "Pagamento não localizado. Por favor verifique."),
         {"SEQUENCIAL_CONDICAO_PAGTO_DEV", "DESC_CONDICAO_PAGTO_DEV"},
         {{"SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGTO_DEV"}, {"DESCRICAO", "DESC_CONDICAO_PAGTO_DEV"}}},
        {"ID_ESPECIE_COBRANCA_DEV",
         {"SELECT EC.ID_ESPECIE_COBRANCA, EC.DESCRICAO ", "  FROM ZELTA_FIN.ESPECIE_COBRANCA EC ",
          " WHERE EC.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"},
         "ID_ESPECIE_COBRANCA", true, QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "ATENÇÃO! Espécie Cobrança não "
                                                                                   "localizado. Por favor verifique."),
         {"DESC_ESPECIE_COBRANCA_DEV"}, {{"DESCRICAO", "DESC_ESPECIE_COBRANCA_DEV"}}},
    };
    return buscas;
}

void ValidaBuscasDevolucao(data::Query& DataSet, DestinoValidacao& destino)
{
    for (const BuscaDevolucao& busca : BuscasDevolucao()) {
        const data::Field& codigo = Campo(DataSet, busca.campo);
        if (codigo.isNull())
            continue;
        data::Query consulta;
        consulta.setSql(busca.sql);
        if (busca.numero)
            consulta.paramByName(busca.parametro).setAsFloat(codigo.asFloat());
        else
            consulta.paramByName(busca.parametro).setAsString(codigo.asString());
        consulta.open();
        if (consulta.isEmpty()) {
            for (const char* limpo : busca.limpos)
                Campo(DataSet, limpo).clear();
            Recusa(destino, 11, busca.campo, Caixa::Aviso, Traduz(busca.mensagem));
            continue;
        }
        for (const auto& [coluna, campo] : busca.copiados)
            Campo(DataSet, campo).setValue(consulta.fieldByName(coluna).value());
    }
}

void ValidaTipoMovimentoReferenciado(data::Query& DataSet, DestinoValidacao& destino)
{
    const data::Field& tipo = Campo(DataSet, "TIPO_MOV_NOTA_REFERENCIADA");
    if (tipo.isNull())
        return;
    data::Query consulta;
    consulta.setSql({"Select /*PRG #4773*/ es.Incide_valor_custo, tm.operacao, tm.Descricao, tm.classificacao from "
                     "zelta_mat.tipo_movimentacao tm, zelta_mat.especie es ",
                     " Where es.codigo_especie = tm.codigo_especie ",
                     " And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao "});
    consulta.paramByName("codigo_tipo_movimentacao").setAsInteger(tipo.asInteger());
    consulta.open();
    if (consulta.isEmpty())
        return;
    if (consulta.fieldByName("Incide_valor_custo").asString() == "1" &&
        consulta.fieldByName("Operacao").asString() == "E" && consulta.fieldByName("classificacao").asString() == "E")
        Campo(DataSet, "desc_tipo_movimento_ref").setValue(consulta.fieldByName("descricao").value());
    else
        Recusa(destino, 12, "TIPO_MOV_NOTA_REFERENCIADA", Caixa::Erro,
               QCoreApplication::translate("TF_Parametros_Materiais", "É necessário informar um tipo de "
                                                                      "movimentação que na Espécie incida valor no custo e a "
                  "\"Operação\" seja de \"Entrada\" !"));
}

void ValidaProcessoWeb(data::Query& DataSet, DestinoValidacao& destino)
{
    if (!Ligado(DataSet, "UTILIZA_PROCESSO_WEB"))
        return;
    if (Campo(DataSet, "ID_AUTO_TEXTO_PROCESSO_WEB").isNull())
        Recusa(destino, 13, "ID_AUTO_TEXTO_PROCESSO_WEB", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Auto Texto para Processo WEB não foi "
                                                                      "informado!"));
    if (TextoMostrado(DataSet, destino, "DESC_AUTO_TEXTO_PROCESSO_WEB").empty())
        Recusa(destino, 13, "ID_AUTO_TEXTO_PROCESSO_WEB", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Auto Texto não é valido para o Processo WEB. "
                                                                      "Por favor verifique!"));
    if (Campo(DataSet, "URL_PROCESSO_WEB").isNull())
        Recusa(destino, 13, "URL_PROCESSO_WEB", Caixa::Aviso, QCoreApplication::translate("TF_Parametros_Materiais", "Link para Processo WEB não foi informado!"));
}

void ValidaMonitoramentoCompras(data::Query& DataSet, DestinoValidacao& destino)
{
    if (!Ligado(DataSet, "MONITORAR_PROCESSA_COMPRA"))
        return;
    if (Campo(DataSet, "ID_AUTO_TEXTO_MONITORAR").isNull())
        Recusa(destino, 14, "ID_AUTO_TEXTO_MONITORAR", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "O campo Auto Texto não foi informado. Por "
                                                                      "favor, verifique."));
    const struct {
        const char* campo;
        const char* mensagem;
    } horas[] = {
        {"QTD_HORAS_SOLICITACAO_URGENTE",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "O campo Qtde. Horas Solicitação Urgente não pode ser menor "
                                                      "que 1. Por favor, verifique.")},
        {"QTD_HORAS_SOLICITACAO_NORMAL",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "O campo Qtde. Horas Solicitação Normal não pode ser menor "
                                                      "que 1. Por favor, verifique.")},
        {"QTD_HORAS_PROCESSO_COMPRA",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "O campo Qtde. Horas Processo Compra não pode ser menor que "
                                                      "1. Por favor, verifique.")},
        {"QTD_HORAS_REQUISICAO_MATERIAL",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "O campo Qtde. Horas Requisição Material não pode ser menor "
                                                      "que 1. Por favor, verifique.")},
    };
    for (const auto& hora : horas)
        if (Campo(DataSet, hora.campo).asFloat() < 1)
            Recusa(destino, 14, hora.campo, Caixa::Aviso, Traduz(hora.mensagem));
    if (Ligado(DataSet, "REENVIAR_MONITORAR") && Campo(DataSet, "QTD_HORAS_REENVIO_MONITORAR").asFloat() < 1)
        Recusa(destino, 14, "QTD_HORAS_REENVIO_MONITORAR", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "O campo Qtde. Horas Reenvio não pode ser "
                                                                      "menor que 1. Por favor, verifique."));
    if (Vazio(DataSet, "EMAIL_DESTINATARIO"))
        Recusa(destino, 14, "EMAIL_DESTINATARIO", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "O campo e-mail Destinatário deve estar "
                                                                      "preenchido. Por favor, verifique."));
}

void ValidaAnexoETolerancia(data::Query& DataSet, DestinoValidacao& destino)
{
    const double tamanho = Campo(DataSet, "TAMANHO_MAXIMO_ANEXO").asFloat();
    if (tamanho <= 0)
        Recusa(destino, 15, "TAMANHO_MAXIMO_ANEXO", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Tamanho do anexo não pode ser menor ou igual "
                                                                      "a 0 Mb!"));
    if (tamanho > 100)
        Recusa(destino, 15, "TAMANHO_MAXIMO_ANEXO", Caixa::Aviso, QCoreApplication::translate("TF_Parametros_Materiais", "Tamanho do anexo não pode ser maior que 100 Mb!"));

    const bool percentual = Campo(DataSet, "TIPO_TOLERANCIA_PRAZO_PAGTO").asString() == "P";
    Campo(DataSet, "VALOR_TOLERANCIA_PRAZO_PAGTO")
        .setValue(Campo(DataSet, percentual ? "PERC_TOLERANCIA_PRAZO_PAGTO" : "DIAS_TOLERANCIA_PRAZO_PAGTO").value());
}

// The entities whose active flag the rules check.
const struct EntidadeVerificada {
    const char* campo;
    const char* tabela;
    const char* chave;
    const char* mensagem;
} kEntidades[] = {
        {"CODIGO_REPRESENTANTE_TIT", "ZELTA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Esse Agente encontra-se inativado no Sistema. "
                                                      "Verificar o Cadastro de Entidades! ")},
        {"CODIGO_REPRESENTANTE_DEV", "ZELTA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Esse Agente encontra-se inativado no Sistema. "
                                                      "Verificar o Cadastro de Entidades! ")},
        {"USUARIO_SOLICITACAO_AUTOMATICA", "ZELTA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Esse Funcionário encontra-se inativado no Sistema. "
                                                      "Verificar o Cadastro de Entidades! ")},
};

bool EntidadeInformada(data::Query& DataSet, const EntidadeVerificada& entidade)
{
    const data::Field& codigo = Campo(DataSet, entidade.campo);
    return !codigo.isNull() && codigo.asFloat() != 0;
}

std::unique_ptr<data::Query> LeituraIdEntidade(data::Query& DataSet, const EntidadeVerificada& entidade)
{
    return LeituraBuscaValor(entidade.tabela, "ID_ENTIDADE", entidade.chave, "", Campo(DataSet, entidade.campo).value());
}

// An empty or unknown entity is not a number, and that error reaches the user. The
// entities' flags are read together once their identifiers are known.
void ValidaEntidadesAtivas(data::Query& DataSet, DestinoValidacao& destino)
{
    std::vector<std::optional<data::Variant>> ids;
    data::ReadsAhead ativas;
    for (const EntidadeVerificada& entidade : kEntidades) {
        ids.emplace_back();
        if (!EntidadeInformada(DataSet, entidade))
            continue;
        const auto busca = LeituraIdEntidade(DataSet, entidade);
        busca->open();
        ids.back() = busca->isEmpty() ? data::Variant() : busca->field(0).value();
        try {
            ativas.add(LeituraEntidadeAtiva(data::textToFloat(ids.back()->toText())));
        } catch (const data::Error&) {
            // Not a number: the check below says so, in its turn.
        }
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] && EntidadeAtiva(data::textToFloat(ids[i]->toText())) == 0)
            Recusa(destino, 17, kEntidades[i].campo, Caixa::Erro, Traduz(kEntidades[i].mensagem));
}

struct CampoExigido {
    const char* campo;
    const char* mensagem;
};

void ExigeCampos(data::Query& DataSet, DestinoValidacao& destino, int passo, const std::vector<CampoExigido>& campos)
{
    for (const CampoExigido& exigido : campos)
        if (Campo(DataSet, exigido.campo).isNull())
            Recusa(destino, passo, exigido.campo, Caixa::Erro, Traduz(exigido.mensagem));
}

void ValidaTitulosDevolucao(data::Query& DataSet, DestinoValidacao& destino)
{
    if (Ligado(DataSet, "GERAR_TITULO_RECEBER"))
        ExigeCampos(DataSet, destino, 18,
                    {{"CODIGO_EMPRESA_LOCAL_TIT",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Título Receber "
                                                                   "deve ser preenchido o campo Empresa Local. Verifique!")},
                     {"CODIGO_INDICE_TIT",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Título Receber "
                                                                   "deve ser preenchido o campo Moeda. Verifique!")},
                     {"CODIGO_CONTA_CONTABIL_TIT",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Título Receber "
                                                                   "deve ser preenchido o campo Conta Contabil. Verifique!")},
                     {"ID_ESPECIE_COBRANCA_TIT", QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o "
                                                                                              "campo Gerar Título Receber deve ser preenchido o "
                                                 "campo Espécie de Cobrança. Verifique!")},
                     {"SEQUENCIAL_ESPECIE_TITULO_TIT",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Título Receber "
                                                                   "deve ser preenchido o campo Espécie Título. Verifique!")},
                     {"CODIGO_REPRESENTANTE_TIT",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Título Receber "
                                                                   "deve ser preenchido o campo Agente. Verifique!")}});
    if (Ligado(DataSet, "GERA_ADIANTAMENTO_DEVOLUCAO")) {
        ExigeCampos(DataSet, destino, 19,
                    {{"CODIGO_EMPRESA_LOCAL_ADTO",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Adiantamento "
                                                                   "deve ser preenchido o campo Empresa Local. Verifique!")},
                     {"CODIGO_ESPECIE_ADTO",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Adiantamento "
                                                                   "deve ser preenchido o campo Espécie Título. Verifique!")},
                     {"CODIGO_TIPO_BAIXA_ADTO",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Adiantamento "
                                                                   "deve ser preenchido o campo Tipo Baixa. Verifique!")},
                     {"CONTA_CONTABIL_ADTO",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Adiantamento "
                                                                   "deve ser preenchido o campo Conta Conbábil. Verifique!")}});
        if (Campo(DataSet, "POSSUI_CENTRO_CUSTO_ADTO").asFloat() == 1)
            ExigeCampos(DataSet, destino, 19,
                        {{"CODIGO_OBJETO_CUSTO_ADTO", QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao "
                                                                                                   "marcar o campo Gerar Adiantamento deve ser preenchido "
                                                      "o campo Objeto Custo. Verifique!")}});
    }
    if (Ligado(DataSet, "GERAR_OCORRENCIA"))
        ExigeCampos(DataSet, destino, 20,
                    {{"ID_OCORRENCIA_DEVOLUCAO",
                      QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Ao marcar o campo Gerar Ocorrência "
                                                                   "deve ser preenchido o campo Ocorrência. Verifique!")}});
}

void ValidaNotificacoes(data::Query& DataSet, DestinoValidacao& destino)
{
    const struct {
        const char* opcao;
        const char* autoTexto;
    } notificacoes[] = {
        {"ENVIA_NOTIF_PRAZO_ENTREGA", "ID_AUTO_TEXTO_PRAZO_ENTREGA"},
        {"NOTIF_SOLICITACAO_APROVADA", "ID_AUTO_TEXTO_SOL_APROVADA"},
        {"NOTIF_PROCESSO_LIBERADO", "ID_AUTO_TEXTO_PROC_LIBERADO"},
        {"NOTIF_COMPRA_APROVADA", "ID_AUTOTEXTO_COMPRAAPROVADA"},
        {"NOTIF_NOTAENTRADA_FECHADA", "ID_AUTO_TEXTO_NOTA_FECHADA"},
    };
    for (const auto& notificacao : notificacoes)
        if (Ligado(DataSet, notificacao.opcao) && Campo(DataSet, notificacao.autoTexto).isNull())
            Recusa(destino, 21, notificacao.autoTexto, Caixa::Aviso,
                   QCoreApplication::translate("TF_Parametros_Materiais", "Ao marcar opção de envio de notificação, "
                                                                          "o auto texto se torna obrigatório!"));
    if (Ligado(DataSet, "ENVIA_NOTIF_PRAZO_ENTREGA") && Campo(DataSet, "HR_EXECUCAO_PRAZO_ENTREGA").asString() == ":")
        Recusa(destino, 22, "HR_EXECUCAO_PRAZO_ENTREGA", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Ao marcar opção de envio de \"Enviar "
                                                                      "Notificação Prazo Entrega\", o Horário Execução torna-se "
                  "obrigatório!"));
    if (Ligado(DataSet, "CANCELAR_REQUISICAO_AUTOMATIC") && Vazio(DataSet, "HR_EXECUCAO_CANCELAMENTO_REQ"))
        Recusa(destino, 23, "HR_EXECUCAO_CANCELAMENTO_REQ", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Ao marcar opção \"Cancelar Requisições "
                                                                      "Pendentes\", o Horário Execução torna-se obrigatório!"));
}

void ValidaReservaPreventiva(data::Query& DataSet, DestinoValidacao& destino)
{
    if (!Ligado(DataSet, "GERA_RESERVA_PREVENTIVA"))
        return;
    if (Campo(DataSet, "ALMOXARIFADO_RESERVA").isNull())
        Recusa(destino, 25, "ALMOXARIFADO_RESERVA", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Ao marcar a opção \"Gerar Reserva Materiais "
                                                                      "para Execução Preventivas\", o Almoxarifado para "
                  "Reservas torna-se obrigatório!"));
    const data::Field& dias = Campo(DataSet, "DIAS_EXECUCAO_RESERVA");
    if (dias.isNull() || dias.asFloat() < 0)
        Recusa(destino, 25, "DIAS_EXECUCAO_RESERVA", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Ao marcar a opção \"Gerar Reserva Materiais "
                                                                      "para Execução Preventivas\", o campo de Dias para "
                  "Reservas torna-se obrigatório!"));
    const data::Field& hora = Campo(DataSet, "HR_EXECUCAO_RESERVA");
    if (hora.isNull() || hora.asString() == ":")
        Recusa(destino, 25, "HR_EXECUCAO_RESERVA", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Ao marcar a opção \"Gerar Reserva Materiais "
                                                                      "para Execução Preventivas\", o Horário Execução "
                  "torna-se obrigatório!"));
}

void ValidaWorkflowProdutos(data::Query& DataSet, DestinoValidacao& destino)
{
    if (!Ligado(DataSet, "UTILIZA_WORKFLOW_PRODUTOS")) {
        Campo(DataSet, "ID_MOTIVO_INATIVAR_INCLUSAO").clear();
        Campo(DataSet, "ID_MOTIVO_INATIVAR_ALTERACAO").clear();
        return;
    }
    const struct {
        const char* campo;
        const char* obrigatorio;
        const char* naoLocalizado;
    } motivos[] = {
        {"ID_MOTIVO_INATIVAR_INCLUSAO",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Ao marcar a opção \"Utiliza Workflow para Produtos\", o "
                                                      "Motivo Inativar Inclusão torna-se obrigatório"),
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Motivo Bloqueio Inclusão não localizado. Por favor "
                                                      "verifique!")},
        {"ID_MOTIVO_INATIVAR_ALTERACAO",
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Ao marcar a opção \"Utiliza Workflow para Produtos\", o "
                                                      "Motivo Inativar Alteração torna-se obrigatório"),
         QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Atenção! Motivo Bloqueio Alteração não localizado. Por favor "
                                                      "verifique!")},
    };
    for (const auto& motivo : motivos) {
        const data::Field& id = Campo(DataSet, motivo.campo);
        if (id.isNull()) {
            Recusa(destino, 27, motivo.campo, Caixa::Aviso, Traduz(motivo.obrigatorio));
            continue;
        }
        data::Query consulta;
        consulta.setSql({"SELECT 1 ", "  FROM ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL ",
                         " WHERE ID_MOTIVO_BLOQUEIO_MATERIAL = :ID_MOTIVO_BLOQUEIO_MATERIAL", "   AND ATIVO = 1",
                         "   AND TIPO = 'B' "});
        consulta.paramByName("ID_MOTIVO_BLOQUEIO_MATERIAL").setAsFloat(id.asFloat());
        consulta.open();
        if (consulta.isEmpty())
            Recusa(destino, 27, motivo.campo, Caixa::Aviso, Traduz(motivo.naoLocalizado));
    }
}

void ValidaControleQualidadeBRC(data::Query& DataSet, DestinoValidacao& destino)
{
    if (!Ligado(DataSet, "BRC_CONTROLE_QUALIDADE")) {
        for (const char* campo : {"BRC_BLOQUEIO_RECEPCAO_SETOR", "DESCRICAO_BRC_BLOQ_REC_SETOR", "CODIGO_BRC_BLOQ_REC_SETOR",
                                  "BRC_BLOQUEIO_RECEPCAO_MOTIVO", "DESCRICAO_BRC_BLOQ_REC_MOTIVO",
                                  "CODIGO_BRC_BLOQ_REC_MOTIVO"})
            Campo(DataSet, campo).setAsString("");
        return;
    }
    if (Vazio(DataSet, "BRC_BLOQUEIO_RECEPCAO_SETOR"))
        Recusa(destino, 28, "BRC_BLOQUEIO_RECEPCAO_SETOR", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Atenção! É obrigatório informar o Setor "
                                                                      "Responsável, aba Normativa BRC -> Recepção de "
                  "Materiais Rastreados. Por favor verifique!"));
    if (Vazio(DataSet, "BRC_BLOQUEIO_RECEPCAO_MOTIVO"))
        Recusa(destino, 28, "BRC_BLOQUEIO_RECEPCAO_MOTIVO", Caixa::Aviso,
               QCoreApplication::translate("TF_Parametros_Materiais", "Atenção! É obrigatório informar o Motivo "
                                                                      "Bloqueio, aba Normativa BRC -> Recepção de "
                  "Materiais Rastreados. Por favor verifique!"));
}

// The check box's caption in the active language, without its accelerator mark.
QString LegendaDe(const DestinoValidacao& destino, const char* campo, const char* padrao)
{
    return destino.Legenda(campo).value_or(Traduz(padrao)).remove(QLatin1Char('&'));
}

bool ContaExigeObjetoCusto(data::Query& DataSet)
{
    data::Query conta;
    conta.setSql({"SELECT CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL",
                  "  FROM ZELTA_FIS.CONTA_CONTABIL CC",
                  " WHERE CC.ATIVA = 1",
                  "   AND CC.VISIVEL_FINANCEIRO = 1",
                  "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA",
                  "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F",
                  "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))",
                  "   AND ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
                  "   AND CC.CONTA = :CONTA"});
    conta.paramByName("CODIGO_EMPRESA").setAsFloat(Campo(DataSet, "CODIGO_EMPRESA").asFloat());
    conta.paramByName("CONTA").setAsFloat(data::textToFloat(SemBrancos(Campo(DataSet, "CODIGO_CONTA_CONTABIL_DIFAL").asString())));
    conta.open();
    return !conta.isEmpty() && conta.fieldByName("POSSUI_CENTRO_CUSTO").asFloat() == 1;
}

void ValidaTituloPagarDifal(data::Query& DataSet, DestinoValidacao& destino)
{
    if (!Ligado(DataSet, "GERAR_TITULO_PAGAR_DIFAL"))
        return;
    const QString opcao = QCoreApplication::translate("TF_Parametros_Materiais", "Atenção! Ao marcar a opção \"") +
                          LegendaDe(destino, "GERAR_TITULO_PAGAR_DIFAL", QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Gerar Titulo a Pagar para o Diferencial de Alíquota")) +
                          QCoreApplication::translate("TF_Parametros_Materiais", "\", ");
    if (VazioSemBrancos(DataSet, "CODIGO_FORNECEDOR_DIFAL"))
        Recusa(destino, 29, "CODIGO_FORNECEDOR_DIFAL", Caixa::AvisoDifal,
               opcao + QCoreApplication::translate("TF_Parametros_Materiais", "o Fornecedor torna-se obrigatório!"));
    if (VazioSemBrancos(DataSet, "CODIGO_CONTA_CONTABIL_DIFAL"))
        Recusa(destino, 29, "CODIGO_CONTA_CONTABIL_DIFAL", Caixa::AvisoDifal,
               opcao + QCoreApplication::translate("TF_Parametros_Materiais", "a Conta Contábil torna-se "
                                                                              "obrigatória!"));
    const bool porProduto = SemBrancos(Campo(DataSet, "BUSCA_TIPO_IMPOSTO_DIFAL").asString()) == "P";
    // Without an account there is none to read (the editor stopped at the rule above).
    if (!porProduto && !VazioSemBrancos(DataSet, "CODIGO_CONTA_CONTABIL_DIFAL") && ContaExigeObjetoCusto(DataSet)) {
        const data::Field& objeto = Campo(DataSet, "CODIGO_OBJETO_CUSTO_DIFAL");
        if (objeto.isNull() || objeto.asFloat() == 0 ||
            SemBrancos(TextoMostrado(DataSet, destino, "CODIGO_OBJETO_CUSTO_DIFAL")).empty())
            Recusa(destino, 29, "CODIGO_OBJETO_CUSTO_DIFAL", Caixa::AvisoDifal,
                   QCoreApplication::translate("TF_Parametros_Materiais", "Atenção! É obrigatório informar um "
                                                                          "\"Objeto Custo\" para a \"Conta Contábil\"!"));
    }
    if (porProduto && !VazioSemBrancos(DataSet, "CODIGO_OBJETO_CUSTO_DIFAL")) {
        Campo(DataSet, "CODIGO_OBJETO_CUSTO_DIFAL").clear();
        Campo(DataSet, "DESCRICAO_OBJETO_CUSTO_DIFAL").clear();
    }
    if (VazioSemBrancos(DataSet, "PREFIXO_DOCUMENTO_DIFAL"))
        Recusa(destino, 29, "PREFIXO_DOCUMENTO_DIFAL", Caixa::AvisoDifal,
               opcao + QCoreApplication::translate("TF_Parametros_Materiais", "o Prefixo Documento torna-se "
                                                                              "obrigatória!"));
    if (!Ligado(DataSet, "VENCIMENTO_PROXIMO_MES_DIFAL"))
        Recusa(destino, 29, "VENCIMENTO_PROXIMO_MES_DIFAL", Caixa::AvisoDifal,
               opcao + QCoreApplication::translate("TF_Parametros_Materiais", "o ") + LegendaDe(destino, "VENCIMENTO_PROXIMO_MES_DIFAL", QT_TRANSLATE_NOOP("TF_Parametros_Materiais", "Vencimento no Próximo Mês")) +
                   QCoreApplication::translate("TF_Parametros_Materiais", " torna-se obrigatório!"));
}

} // namespace

void DestinoValidacao::Passo(int, const std::function<void()>& verificacoes)
{
    verificacoes();
}

std::optional<std::string> DestinoValidacao::TextoMostrado(const char*) const
{
    return std::nullopt;
}

std::optional<QString> DestinoValidacao::Legenda(const char*) const
{
    return std::nullopt;
}

std::optional<data::Variant> DestinoValidacao::NomeEmpresa(const data::Variant&) const
{
    return std::nullopt;
}

void ColetaAchados::Passo(int passo, const std::function<void()>& verificacoes)
{
    // A value a rule cannot convert is what the editor's error dialog would show; a
    // database that cannot answer is no rule's finding and stops the check.
    try {
        verificacoes();
    } catch (const data::EAbort&) {
        throw;
    } catch (const data::Error& erro) {
        achados.push_back({passo, {}, QString::fromStdString(erro.message()), CaixaValidacao::Erro});
    }
}

void ValidaNotificacoesReprovacao(data::Query& DataSet, DestinoValidacao& destino)
{
    destino.Passo(0, [&] {
        for (const auto& [opcao, autoTexto] :
             {std::pair{"NOTIF_SOLICITACAO_REPROVADA", "ID_AUTO_TEXTO_SOL_REPROVADA"},
              std::pair{"NOTIF_COMPRA_REPROVADA", "ID_AUTOTEXTO_COMPRAREPROVADA"}})
            if (Ligado(DataSet, opcao) && TextoMostrado(DataSet, destino, autoTexto).empty()) {
                Recusa(destino, 0, autoTexto, Caixa::Aviso,
                       QCoreApplication::translate("TF_Parametros_Materiais", "Ao marcar a opção de envio de "
                                                                              "notificação, o auto texto se torna obrigatório!"));
                return; // one box for both
            }
    });
}

void LeiturasDasRegras(data::Query& DataSet, data::ReadsAhead& leituras)
{
    const std::string layout = Campo(DataSet, "ID_LAYOUT_ETQ_MATERIAL").asString();
    if (!layout.empty()) {
        try {
            leituras.add(LeituraLayoutAtivo(data::textToFloat(layout)));
        } catch (const data::Error&) {
            // Not a number: the rule's own read says so.
        }
    }
    if (const data::Field& codigo = Campo(DataSet, "CODIGO_BAIXA_DEVOLUCAO"); !codigo.isNull())
        leituras.add(LeituraTipoBaixa(codigo));
    for (const EntidadeVerificada& entidade : kEntidades)
        if (EntidadeInformada(DataSet, entidade))
            leituras.add(LeituraIdEntidade(DataSet, entidade));
}

void Q_ParametrosBeforePost(data::Query& DataSet, DestinoValidacao& destino, const JobsValidacao& jobs)
{
    const auto passo = [&](int numero, void (*regra)(data::Query&, DestinoValidacao&)) {
        destino.Passo(numero, [&] { regra(DataSet, destino); });
    };
    const auto job = [&](int numero, const std::function<void(data::Query&)>& rotina) {
        if (rotina)
            destino.Passo(numero, [&] { rotina(DataSet); });
    };
    passo(1, ValidaLayoutEtiqueta);
    passo(2, CopiaDoEditor);
    passo(3, ValidaObrigatorios);
    passo(4, ValidaDevolucaoFinanceira);
    passo(6, ValidaTipoBaixa);
    passo(8, ValidaRequisicaoEFollowUp);
    passo(10, ValidaSaidaBalanco);
    passo(11, ValidaBuscasDevolucao);
    passo(12, ValidaTipoMovimentoReferenciado);
    passo(13, ValidaProcessoWeb);
    passo(14, ValidaMonitoramentoCompras);
    passo(15, ValidaAnexoETolerancia);
    passo(17, ValidaEntidadesAtivas);
    passo(18, ValidaTitulosDevolucao);
    passo(21, ValidaNotificacoes);
    job(24, jobs.CancelamentoRequisicao);
    passo(25, ValidaReservaPreventiva);
    job(26, jobs.PrazoEntrega);
    job(26, jobs.Reserva);
    passo(27, ValidaWorkflowProdutos);
    passo(28, ValidaControleQualidadeBRC);
    passo(29, ValidaTituloPagarDifal);
}

bool CodigoJulgadoPelasRegras(const std::string& campo)
{
    static const char* const julgados[] = {
        "ID_LAYOUT_ETQ_MATERIAL",   "CODIGO_BAIXA_DEVOLUCAO",         "SAIDA_BALANCO",
        "SEQUENCIAL_CATEGORIA_DEV", "CODIGO_REPRESENTANTE_DEV",       "ID_ESPECIE_COBRANCA_DEV",
        "TIPO_MOV_NOTA_REFERENCIADA", "CODIGO_REPRESENTANTE_TIT",     "USUARIO_SOLICITACAO_AUTOMATICA",
        "ID_MOTIVO_INATIVAR_INCLUSAO", "ID_MOTIVO_INATIVAR_ALTERACAO",
    };
    return std::ranges::any_of(julgados, [&](const char* julgado) { return campo == julgado; });
}

QString TraduzRegra(const char* texto)
{
    return QCoreApplication::translate("TF_Parametros_Materiais", texto);
}
