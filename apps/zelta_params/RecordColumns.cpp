/*
 * Decides which columns of the parameter record travel in a file and ties code columns to the
 * tables that explain them. The exchanged columns are read from the database table itself, minus a
 * fixed list that stays with the record. A second fixed list gives, for each code, its table, its
 * key and the description columns to fetch. Export uses that list to pick a description, import
 * uses it through lookUpCode to check that a code exists, and refreshDescriptions uses it to bring
 * a record's descriptions in line with its codes.
 */
#include "apps/zelta_params/RecordColumns.h"

#include <algorithm>
#include <array>

namespace params {

namespace {

// Columns that belong to one company's own row: its keys, its job numbers and a password.
// exchangedColumns leaves them out, so an export does not write them and the reader refuses them.
// A new column of this nature must be added here, or it will be exchanged like the rest.
constexpr std::array kRecordOnlyColumns = {"ID_PARAMETRO_MATERIAIS",     "CODIGO_EMPRESA",
                                           "NUMERO_JOB_PRAZO_ENTREGA",   "NUMERO_JOB_RESERVA",
                                           "NUMERO_JOB_CANCELAMENTO_REQ", "SENHA_INVOICECARE"};

constexpr const char* kTipoMov = "ZELTA_MAT.TIPO_MOVIMENTACAO";
constexpr const char* kTipoMovKey = "CODIGO_TIPO_MOVIMENTACAO";
constexpr const char* kAutoTexto = "ZELTA.AUTO_TEXTO";
constexpr const char* kAutoTextoKey = "ID_AUTO_TEXTO";

// Saves repeating the table and key for the many codes that point to the same table.
// movement("SAIDA_BALANCO", "DESCRICAO_SAIDA") means: find SAIDA_BALANCO by
// CODIGO_TIPO_MOVIMENTACAO and show its DESCRICAO in the record's DESCRICAO_SAIDA.
CodeColumn movement(const char* column, const char* shown)
{
    return {column, kTipoMov, kTipoMovKey, {{"DESCRICAO", shown}}};
}

// Works as movement does, but for texts, whose description is the NOME column.
CodeColumn autoText(const char* column, const char* shown)
{
    return {column, kAutoTexto, kAutoTextoKey, {{"NOME", shown}}};
}

} // namespace

std::vector<StoredColumn> exchangedColumns()
{
    data::Query table;
    // The condition is false for each row, so the query brings the column names, types and sizes
    // without data. The result follows the table: a column added there is exchanged with no change
    // here.
    table.setSqlText("SELECT * FROM ZELTA_MAT.PARAMETRO_MATERIAIS WHERE 1 = 0");
    table.open();
    std::vector<StoredColumn> columns;
    for (std::size_t i = 0; i < table.fieldCount(); ++i) {
        const data::Field& field = table.field(i);
        // Name, type and size go along together because columnValue checks a file's value against
        // the last two.
        if (!isRecordOnlyColumn(field.fieldName()))
            columns.push_back({field.fieldName(), field.dataType(), field.size()});
    }
    return columns;
}

bool isRecordOnlyColumn(const std::string& column)
{
    // Compares the full name, upper and lower case included, so callers must pass it as the
    // database spells it.
    return std::find(kRecordOnlyColumns.begin(), kRecordOnlyColumns.end(), column) != kRecordOnlyColumns.end();
}

// The record query's joins: each code with the description columns it brings.
const std::vector<CodeColumn>& codeColumns()
{
    // Built on the first call and kept until the program ends, which is why findCodeColumn may
    // hand out pointers into it. Each entry holds the code column, its table, the key there, and
    // pairs of source column and record field. The order of the pairs matters: lookUpCode returns
    // values in it, and an export shows the last pair, so the most readable text belongs at the
    // end. For CODIGO_CONTA_CONTABIL_ADTO the file shows DESC_CONTA_CONTABIL_ADTO, not the account
    // or the cost centre flag before it.
    static const std::vector<CodeColumn> codes = {
        movement("REQUISICAO_SAIDA", "DESCRICAO_REQUISICAO"),
        movement("APLICACAO_DIRETA", "DESCRICAO_APLICACAO"),
        movement("ENTRADA_BALANCO", "DESCRICAO_ENTRADA"),
        movement("DEVOLUCAO_ENTRADA", "DESCRICAO_DEVOLUCAO"),
        {"SEQUENCIAL_ESPECIE_DEFAULT",
         "ZELTA_FIN.ESPECIE_TITULO",
         "SEQUENCIAL_ESPECIE_TITULO",
         {{"CODIGO_ESPECIE", "CODIGO_ESPECIE"}, {"DESCRICAO", "DESCRICAO"}}},
        {"CODIGO_BAIXA_DEVOLUCAO", "ZELTA_FIN.TIPO_BAIXA", "CODIGO_TIPO_BAIXA", {{"DESCRICAO", "TIPO_BAIXA"}}},
        movement("TIPO_MOV_DEVOLUCAO_ENTRADA", "DESCRICAO_DEVOL_ENTRADA"),
        movement("TIPO_MOV_CANCEL_DEVOL_ENTRADA", "DESCRICAO_CANCEL_DEVOL_ENT"),
        movement("TIPO_MOV_CANCEL_DEVOL_SAIDA", "DESCRICAO_CANCEL_DEVOL_SAI"),
        movement("TIPO_MOV_SAIDA_FATURAMENTO", "DESCRICAO_SAIDA_FATURAMENTO"),
        movement("TIPO_MOV_AJUSTE_ENTRADA", "DESCRICAO_AJUSTE_ENTRADA"),
        movement("TIPO_MOV_AJUSTE_SAIDA", "DESCRICAO_AJUSTE_SAIDA"),
        {"ID_LAYOUT_ETQ_MATERIAL", "ZELTA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", {{"DESCRICAO", "DESCRICAO_LAYOUT_EXP"}}},
        {"USUARIO_SOLICITACAO_AUTOMATICA",
         "ZELTA_RH.FUNCIONARIO",
         "CODIGO_FUNCIONARIO",
         {{"NOME", "NOME_FUNCIONARIO_SOLIC_AUTOM"}}},
        movement("SAIDA_BALANCO", "DESCRICAO_SAIDA"),
        autoText("ID_AUTO_TEXTO_COTACAO", "DESC_AUTO_TEXTO_COTACAO"),
        autoText("ID_AUTO_TEXTO_ORDEM_COMPRA", "DESC_AUTO_TEXTO_ORDEM_COMPRA"),
        autoText("ID_AUTO_TEXTO_PROCESSO_WEB", "DESC_AUTO_TEXTO_PROCESSO_WEB"),
        {"SEQUENCIAL_CATEGORIA_DEV",
         "ZELTA_VEN.CATEGORIA_PEDIDO",
         "SEQUENCIAL_CATEGORIA_PEDIDO",
         {{"DESCRICAO", "DESCRICAO_CATEGORIA_DEV"}}},
        {"CODIGO_REPRESENTANTE_DEV",
         "ZELTA_FIN.REPRESENTANTE",
         "CODIGO_REPRESENTANTE",
         {{"RAZAO_SOCIAL", "RAZAO_SOCIAL_AGENTE"}}},
        {"SEQUENCIAL_TABELA_PRECO_DEV",
         "ZELTA_VEN.TABELA_PRECO",
         "SEQUENCIAL_TABELA_PRECO",
         {{"NUMERO_TABELA", "NUMERO_TABELA_DEV"}, {"DESCRICAO", "DESC_TABELA_DEV"}}},
        {"SEQUENCIAL_CONDICAO_PAGTO_DEV",
         "ZELTA_VEN.CONDICAO_PAGAMENTO",
         "SEQUENCIAL_CONDICAO_PAGAMENTO",
         {{"CODIGO_CONDICAO_PAGAMENTO", "CODIGO_CONDICAO_PAGTO_DEV"}, {"DESCRICAO", "DESC_CONDICAO_PAGTO_DEV"}}},
        {"ID_ESPECIE_COBRANCA_DEV",
         "ZELTA_FIN.ESPECIE_COBRANCA",
         "ID_ESPECIE_COBRANCA",
         {{"DESCRICAO", "DESC_ESPECIE_COBRANCA_DEV"}}},
        movement("TIPO_MOV_NOTA_REFERENCIADA", "DESC_TIPO_MOVIMENTO_REF"),
        autoText("ID_AUTO_TEXTO_FOLLOW_UP", "DESC_AUTO_TEXTO_FOLLOW_UP"),
        movement("TP_MOV_ENTRADA_ALMOX_DESTINO", "DESC_TIPO_ENT"),
        movement("TP_MOV_RETORNO_MATERIAL", "DESC_TIPO_RETMAT"),
        {"CODIGO_TIPO_LIGACAO", "ZELTA_FIS.V_TIPO_LIGACAO", "CODIGO", {{"DESCRICAO", "DESC_TIPO_LIGACAO"}}},
        {"CODIGO_GRUPO_TENSAO", "ZELTA_FIS.V_GRUPO_TENSAO", "CODIGO", {{"DESCRICAO", "DESC_GRUPO_TENSAO"}}},
        autoText("ID_AUTO_TEXTO_MONITORAR", "DESC_AUTO_TEXTO_MONITORAR"),
        autoText("ID_AUTO_TEXTO_PRAZO_ENTREGA", "DESC_AUTO_TEXTO_NOTIF"),
        autoText("ID_AUTO_TEXTO_SOL_APROVADA", "DESC_AUTO_TEXTO_APROV"),
        autoText("ID_AUTO_TEXTO_SOL_REPROVADA", "DESC_AUTO_TEXTO_REPR"),
        autoText("ID_AUTO_TEXTO_PROC_LIBERADO", "DESC_AUTO_TEXTO_OCLIB"),
        autoText("ID_AUTOTEXTO_COMPRAAPROVADA", "DESC_AUTO_TEXTO_COMPAP"),
        autoText("ID_AUTOTEXTO_COMPRAREPROVADA", "DESC_AUTO_TEXTO_COMPRE"),
        autoText("ID_AUTO_TEXTO_NOTA_FECHADA", "DESC_AUTO_TEXTO_NEFEC"),
        {"CODIGO_EMPRESA_LOCAL_TIT", "ZELTA_FIS.EMPRESA", "CODIGO_EMPRESA", {{"RAZAO_SOCIAL", "EMPRESA_LOCAL_TIT"}}},
        {"CODIGO_INDICE_TIT", "ZELTA_FIN.INDICE", "CODIGO_INDICE", {{"DESCRICAO", "DESC_MOEDA_TIT"}}},
        {"CODIGO_CONTA_CONTABIL_TIT",
         "ZELTA_FIS.CONTA_CONTABIL",
         "CODIGO_CONTA_CONTABIL",
         {{"CONTA", "CONTA_CONTABIL_TIT"}, {"DESCRICAO", "DESC_CONTA_CONTABIL_TIT"}}},
        {"ID_ESPECIE_COBRANCA_TIT",
         "ZELTA_FIN.ESPECIE_COBRANCA",
         "ID_ESPECIE_COBRANCA",
         {{"DESCRICAO", "DESC_ESPECIE_COBRANCA_TIT"}}},
        {"SEQUENCIAL_ESPECIE_TITULO_TIT",
         "ZELTA_FIN.ESPECIE_TITULO",
         "SEQUENCIAL_ESPECIE_TITULO",
         {{"CODIGO_ESPECIE", "CODIGO_ESPECIE_TITULO_TIT"}, {"DESCRICAO", "DESC_ESPECIE_TITULO_TIT"}}},
        {"CODIGO_REPRESENTANTE_TIT",
         "ZELTA_FIN.REPRESENTANTE",
         "CODIGO_REPRESENTANTE",
         {{"RAZAO_SOCIAL", "DESC_REPRESENTANTE_TIT"}}},
        {"CODIGO_EMPRESA_LOCAL_ADTO",
         "ZELTA_FIS.EMPRESA",
         "CODIGO_EMPRESA",
         {{"RAZAO_SOCIAL", "DESC_EMPRESA_LOCAL_ADTO"}}},
        {"SEQUENCIAL_ESPECIE_TITULO_ADTO",
         "ZELTA_FIN.ESPECIE_TITULO",
         "SEQUENCIAL_ESPECIE_TITULO",
         {{"CODIGO_ESPECIE", "CODIGO_ESPECIE_ADTO"}, {"DESCRICAO", "DESC_ESPECIE_ADTO"}}},
        {"CODIGO_TIPO_BAIXA_ADTO",
         "ZELTA_FIN.TIPO_BAIXA",
         "CODIGO_TIPO_BAIXA",
         {{"DESCRICAO", "DESC_TIPO_BAIXA_ADTO"}}},
        {"CODIGO_CONTA_CONTABIL_ADTO",
         "ZELTA_FIS.CONTA_CONTABIL",
         "CODIGO_CONTA_CONTABIL",
         {{"CONTA", "CONTA_CONTABIL_ADTO"},
          {"POSSUI_CENTRO_CUSTO", "POSSUI_CENTRO_CUSTO_ADTO"},
          {"DESCRICAO", "DESC_CONTA_CONTABIL_ADTO"}}},
        {"CODIGO_OBJETO_CUSTO_ADTO",
         "ZELTA_GER.OBJETO_CUSTO",
         "CODIGO_OBJETO_CUSTO",
         {{"DESCRICAO", "DESC_OBJTO_CUSTO_ADTO"}}},
        {"ID_OCORRENCIA_DEVOLUCAO",
         "ZELTA_FIN.OCORRENCIA_PAGAR",
         "ID_OCORRENCIA_PAGAR",
         {{"DESCRICAO", "DESCRICAO_OCORRENCIA_DEVOLUCAO"}}},
        movement("TP_MOV_OS_MANUT_INDUSTRIAL", "DESCRICAO_MV_MANUTENCAO"),
        {"ALMOXARIFADO_RESERVA",
         "ZELTA_MAT.ALMOXARIFADO",
         "CODIGO_ALMOXARIFADO",
         {{"NOME", "DESCRICAO_ALMOXARIFADO_RESERVA"}}},
        {"ID_MOTIVO_INATIVAR_INCLUSAO",
         "ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL",
         "ID_MOTIVO_BLOQUEIO_MATERIAL",
         {{"DESCRICAO", "DESC_MOTIVO_INATIVAR_INCLUSAO"}}},
        {"ID_MOTIVO_INATIVAR_ALTERACAO",
         "ZELTA_MAT.MOTIVO_BLOQUEIO_MATERIAL",
         "ID_MOTIVO_BLOQUEIO_MATERIAL",
         {{"DESCRICAO", "DESC_MOTIVO_INATIVAR_ALTERACAO"}}},
        {"ALMOXARIFADO_RECEP_MATERIAL",
         "ZELTA_MAT.ALMOXARIFADO",
         "CODIGO_ALMOXARIFADO",
         {{"NOME", "DESC_ALMOXARIFADO_RECEPCAO"}}},
        {"BRC_BLOQUEIO_RECEPCAO_SETOR",
         "ZELTA_PCP.SETOR_INDUSTRIA",
         "ID_SETOR_INDUSTRIA",
         {{"CODIGO_SETOR", "CODIGO_BRC_BLOQ_REC_SETOR"}, {"DESCRICAO", "DESCRICAO_BRC_BLOQ_REC_SETOR"}}},
        {"BRC_BLOQUEIO_RECEPCAO_MOTIVO",
         "ZELTA_PCP.MOTIVO_BLOQUEIO",
         "ID_MOTIVO_BLOQUEIO",
         {{"CODIGO_MOTIVO_BLOQUEIO", "CODIGO_BRC_BLOQ_REC_MOTIVO"}, {"DESCRICAO", "DESCRICAO_BRC_BLOQ_REC_MOTIVO"}}},
        {"CODIGO_FORNECEDOR_DIFAL",
         "ZELTA_MAT.FORNECEDOR",
         "CODIGO_FORNECEDOR",
         {{"RAZAO_SOCIAL", "RAZAO_SOCIAL_FORNECEDOR_DIFAL"}}},
        {"CONTA_CONTABIL_DIFAL",
         "ZELTA_FIS.CONTA_CONTABIL",
         "CODIGO_CONTA_CONTABIL",
         {{"CONTA", "CODIGO_CONTA_CONTABIL_DIFAL"}, {"DESCRICAO", "DESC_CONTA_CONTABIL_DIFAL"}}},
        {"CODIGO_OBJETO_CUSTO_DIFAL",
         "ZELTA_GER.OBJETO_CUSTO",
         "CODIGO_OBJETO_CUSTO",
         {{"DESCRICAO", "DESCRICAO_OBJETO_CUSTO_DIFAL"}}},
    };
    return codes;
}

const CodeColumn* findCodeColumn(const std::string& column)
{
    // Iterates by reference: the address returned must be that of the stored entry, not of a loop
    // copy. Columns that hold no code end in nullptr, which callers have to test.
    for (const CodeColumn& code : codeColumns())
        if (column == code.column)
            return &code;
    return nullptr;
}

std::optional<std::vector<data::Variant>> lookUpCode(const CodeColumn& code, const data::Variant& value)
{
    // Table and column names come from the list above, never from a file.
    std::string select;
    // Adds the separator from the second column on. For SEQUENCIAL_TABELA_PRECO_DEV this gives
    // "NUMERO_TABELA, DESCRICAO", in the order of shown.
    for (const auto& [source, shown] : code.shown)
        select += (select.empty() ? "" : ", ") + std::string(source);
    data::Query lookup;
    lookup.setSqlText("SELECT " + select + " FROM " + code.table + " WHERE " + code.key + " = :CODIGO");
    // The value is bound as a parameter and not joined into the SQL text. Callers test for null
    // first, since an SQL comparison with null matches no row.
    lookup.paramByName("CODIGO").setValue(value);
    lookup.open();
    // nullopt means that the code does not exist. A row whose descriptions are null still returns
    // a vector, so the two cases stay distinct.
    if (lookup.isEmpty())
        return std::nullopt;
    std::vector<data::Variant> values;
    // Fields are taken by position, which works because the SELECT was built from the same list.
    // The result has as many values as shown has pairs.
    for (std::size_t i = 0; i < code.shown.size(); ++i)
        values.push_back(lookup.field(i).value());
    return values;
}

// Sets the description fields again from the current codes, for use after codes have changed. The
// record needs both the code columns and the shown fields of the list, and each code that is not
// null costs one query.
void refreshDescriptions(data::Query& record)
{
    for (const CodeColumn& code : codeColumns()) {
        const data::Variant value = record.fieldByName(code.column).value();
        // A null code skips the query and is then treated like a code that was not found.
        const auto found = value.isNull() ? std::nullopt : lookUpCode(code, value);
        // Runs over all pairs even when nothing was found, writing null, so that no description of
        // an earlier code stays behind. Index i fits both lists because lookUpCode keeps the order
        // of shown.
        for (std::size_t i = 0; i < code.shown.size(); ++i)
            record.fieldByName(code.shown[i].second).setValue(found ? (*found)[i] : data::Variant());
    }
}

} // namespace params
