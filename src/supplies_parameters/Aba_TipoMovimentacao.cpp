#include "src/supplies_parameters/Aba_TipoMovimentacao.h"

#include "platform/ui/Language.h"
#include "src/supplies_parameters/PesquisaCampoCodigo.h"
#include "src/supplies_parameters/ContextoEditor.h"

#include <utility>
#include <vector>

namespace {

// Common base of the three builders below. It leaves Verificacao at its default, so an entry
// should be made through one of them, which also sets the fields its check uses.
TCampoCodigo TipoMovimento(const char* edit, const char* botao, const char* coluna, const char* descricao,
                           std::string lista)
{
    TCampoCodigo campo;
    campo.Edit = edit;
    campo.Botao = botao;
    campo.Lista = Texto(std::move(lista));
    campo.ColunaCodigo = coluna;
    campo.ColunaDescricao = descricao;
    campo.CodigoNumerico = true;
    return campo;
}

// Check by table lookup: the code is searched in codigo_tipo_movimentacao and the description
// comes from Descricao. The filter in lista is separate from condicao, so a restriction meant for
// the check has to be passed a second time, as DBEdit21 does with operacao = 'S'.
TCampoCodigo Simples(const char* edit, const char* botao, const char* coluna, const char* descricao,
                     std::string lista, std::string condicao = {})
{
    TCampoCodigo campo = TipoMovimento(edit, botao, coluna, descricao, std::move(lista));
    campo.Verificacao = TVerificacao::Simples;
    campo.Tabela = "zelta_mat.tipo_movimentacao";
    campo.Coluna = "Descricao";
    campo.ColunaBusca = "codigo_tipo_movimentacao";
    campo.Condicao = Texto(std::move(condicao));
    return campo;
}

// Check by attributes: consulta is paired with column and value pairs, such as Classificacao D and
// Operacao S for DBEdit10. The same requirement also appears as SQL text in lista, and in words in
// mensagem. Change the three together, or the list would offer codes that the check does not
// accept.
TCampoCodigo Atributos(const char* edit, const char* botao, const char* coluna, const char* descricao,
                       std::string lista, const char* consulta,
                       std::vector<std::pair<std::string, std::string>> atributos, std::string mensagem)
{
    TCampoCodigo campo = TipoMovimento(edit, botao, coluna, descricao, std::move(lista));
    campo.Verificacao = TVerificacao::TipoMovimentoAtributos;
    campo.ConsultaTipoMovimento = consulta;
    campo.Atributos = std::move(atributos);
    campo.Mensagem = std::move(mensagem);
    return campo;
}

// Check by filter: the condition sits inside the query text, so there are no attribute pairs to
// fill. The query is taken as std::string because ConsultaTipoMovEmFiltro builds it for a given
// operation, with an optional extra condition.
TCampoCodigo EmFiltro(const char* edit, const char* botao, const char* coluna, const char* descricao,
                      std::string lista, std::string consulta, std::string mensagem)
{
    TCampoCodigo campo = TipoMovimento(edit, botao, coluna, descricao, std::move(lista));
    campo.Verificacao = TVerificacao::TipoMovimentoFiltro;
    campo.ConsultaTipoMovimento = std::move(consulta);
    campo.Mensagem = std::move(mensagem);
    return campo;
}

const char* const DevolucaoSaida =
    QT_TRANSLATE_NOOP("Dialogs", "É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a "
    "\"Operação\" de \"Saída\" !");

std::vector<TCampoCodigo> CamposCodigo()
{
    TCampoCodigo notasReferenciadas =
        Atributos("edtNotasReferenciadas", "btnNotasReferenciadas", "TIPO_MOV_NOTA_REFERENCIADA",
              "desc_tipo_movimento_ref",
              ListaTipoMovimentacaoEspecie("es.incide_valor_custo = 1 and tm.operacao = 'E' "
                                           "and tm.classificacao = 'E'"),
              ConsultaTipoMovEspecieCusto, {{"Incide_valor_custo", "1"}, {"Operacao", "E"}, {"classificacao", "E"}},
              QT_TRANSLATE_NOOP("Dialogs", "É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a "
              "\"Operação\" seja de \"Entrada\" !"));
    notasReferenciadas.MensagemSemRegistro = QT_TRANSLATE_NOOP("Dialogs", "É necessário informar um tipo de movimentação para Notas Referenciadas!");

    std::vector<TCampoCodigo> campos{
        Simples("DBEdit2", "b_Requisicao", "REQUISICAO_SAIDA", "DESCRICAO_REQUISICAO", ListaTipoMovimentacao()),
        Simples("DBEdit3", "b_Aplicacao", "APLICACAO_DIRETA", "DESCRICAO_APLICACAO", ListaTipoMovimentacao()),
        Simples("DBEdit4", "b_Entrada", "ENTRADA_BALANCO", "DESCRICAO_ENTRADA",
                ListaTipoMovimentacao("operacao = 'E'")),
        Simples("DBEdit9", "b_Devolucao", "DEVOLUCAO_ENTRADA", "DESCRICAO_DEVOLUCAO", ListaTipoMovimentacao()),
        Atributos("DBEdit10", "b_dev_entrada", "TIPO_MOV_DEVOLUCAO_ENTRADA", "DESCRICAO_DEVOL_ENTRADA",
                  ListaTipoMovimentacao("Classificacao = 'D' and operacao = 'S'"),
                  ConsultaTipoMovClassificacaoOperacao, {{"Classificacao", "D"}, {"Operacao", "S"}}, DevolucaoSaida),
        Atributos("DBEdit11", "b_CancDevEnt", "TIPO_MOV_CANCEL_DEVOL_ENTRADA", "DESCRICAO_CANCEL_DEVOL_ENT",
                  ListaTipoMovimentacao("Classificacao = 'D' and operacao = 'E'"),
                  ConsultaTipoMovClassificacaoOperacao, {{"Classificacao", "D"}, {"Operacao", "E"}},
                  QT_TRANSLATE_NOOP("Dialogs", "É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a "
                  "\"Operação\" de \"Entrada\" !")),
        Atributos("DBEdit12", "b_CancDevSai", "TIPO_MOV_CANCEL_DEVOL_SAIDA", "DESCRICAO_CANCEL_DEVOL_SAI",
                  ListaTipoMovimentacao("Classificacao = 'D' and operacao = 'S'"),
                  ConsultaTipoMovClassificacaoOperacao, {{"Classificacao", "D"}, {"Operacao", "S"}}, DevolucaoSaida),
        Simples("DBEdit13", "SpeedButton1", "TIPO_MOV_SAIDA_FATURAMENTO", "DESCRICAO_SAIDA_FATURAMENTO",
                ListaTipoMovimentacao("Classificacao = 'V' and operacao = 'S'")),
        Simples("DBEdit21", "b_Saida", "SAIDA_BALANCO", "DESCRICAO_SAIDA", ListaTipoMovimentacao("operacao = 'S'"),
                "operacao = 'S'"),
        Atributos("edtAjusteEntrada", "btnAjusteEntrada", "TIPO_MOV_AJUSTE_ENTRADA", "DESCRICAO_AJUSTE_ENTRADA",
                  ListaTipoMovimentacaoEspecie("es.incide_valor_custo = 1 and es.atribuir_valor_zero = 1 "
                                               "and tm.operacao = 'E' and tm.classificacao = 'E'"),
                  ConsultaTipoMovEspecieCustoValorZero,
                  {{"Incide_valor_custo", "1"}, {"atribuir_valor_zero", "1"}, {"Operacao", "E"}, {"classificacao", "E"}},
                  QT_TRANSLATE_NOOP("Dialogs", "É necessário informar um tipo de movimentação que na Espécie incida valor no custo, atribua valor "
                  "zero e a \"Operação\" seja de \"Entrada\" !")),
        Atributos("edtAjusteSaida", "btnAjsuteSaida", "TIPO_MOV_AJUSTE_SAIDA", "DESCRICAO_AJUSTE_SAIDA",
                  ListaTipoMovimentacaoEspecie("es.incide_valor_custo = 0 and tm.operacao = 'S' "
                                               "and tm.classificacao = 'S'"),
                  ConsultaTipoMovEspecieCusto, {{"Incide_valor_custo", "0"}, {"Operacao", "S"}, {"classificacao", "S"}},
                  QT_TRANSLATE_NOOP("Dialogs", "É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e a "
                  "\"Operação\" seja de \"Saída\" !")),
        notasReferenciadas,
        EmFiltro("DBEditRetMatREq", "b_ret_mat", "TP_MOV_RETORNO_MATERIAL", "DESC_TIPO_RETMAT",
                 ListaTipoMovimentacaoEspecie("tm.operacao = 'E'"), ConsultaTipoMovEmFiltro('E'),
                 QT_TRANSLATE_NOOP("Dialogs", "Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por favor "
                 "verifique se o Tipo de Movimentação Informado é de Entrada!")),
        EmFiltro("DBEdtEntReqAlm", "b_ent_req", "TP_MOV_ENTRADA_ALMOX_DESTINO", "DESC_TIPO_ENT",
                 ListaTipoMovimentacaoEspecie("tm.operacao = 'E'"), ConsultaTipoMovEmFiltro('E'),
                 QT_TRANSLATE_NOOP("Dialogs", "Tipo de movimentação informado para a entrada dos materiais da requisição no almoxarifado de "
                 "destino inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!")),
        EmFiltro("edTipoManutencao", "btnTipoManutencao", "TP_MOV_OS_MANUT_INDUSTRIAL", "DESCRICAO_MV_MANUTENCAO",
                 ListaTipoMovimentacaoEspecie("tm.operacao = 'S' and tm.ordem_servico = 'I' "
                                              "and tm.INFORMAR_ORDEM_SERVICO = 1"),
                 ConsultaTipoMovEmFiltro('S', " and ordem_servico = 'I' and INFORMAR_ORDEM_SERVICO = 1    "),
                 "É Necessário Informar um Tipo de Movimentação que esteja marcado: \"Saída\", \"Manutenção "
                 "Industrial\" e \"Informar Ordem de Serviço\"!"),
    };
    campos.back().ZeroEhVazio = true;
    return campos;
}

} // namespace

Aba_TipoMovimentacao::Aba_TipoMovimentacao(ContextoEditor& editor)
    : QWidget(nullptr)
{
    tela.setupUi(this);
    new ui::Retranslation(*this, [this] { tela.retranslateUi(this); });
    codigos = new PesquisaCampoCodigo(*this, [&editor]() -> data::Query& { return editor.Registro(); },
                                      CamposCodigo());
}
