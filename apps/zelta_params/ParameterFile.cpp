#include "apps/zelta_params/ParameterFile.h"

#include "apps/zelta_params/RecordColumns.h"
#include "platform/data/DateTime.h"
#include "platform/data/Error.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "src/supplies_parameters/model/RegistroParametros.h"

#include <QJsonArray>
#include <QJsonObject>

namespace params {

namespace {

// "empresa" becomes "empresa (descrição)". The reader skips keys by this same suffix, so both
// sides must keep using the one constant.
QString described(const std::string& key)
{
    return QString::fromStdString(key) + kDescriptionSuffix;
}

// Produces the JSON kinds that columnValue accepts on the way back: numbers, texts and null. A
// boolean becomes 1 or 0 because the reader refuses true and false for a column. Integers pass
// through a double, which holds whole numbers exactly up to 2^53.
QJsonValue toJson(const data::Variant& value)
{
    switch (value.type()) {
    case data::VariantType::Null: return QJsonValue::Null;
    case data::VariantType::Integer: return static_cast<double>(value.toInteger());
    case data::VariantType::Float: return value.toFloat();
    case data::VariantType::Boolean: return value.toBoolean() ? 1 : 0;
    case data::VariantType::DateTime: {
        // "2024-05-03 00:00:00" is cut to its first ten characters, "2024-05-03"; "2024-05-03
        // 14:30:00" is written whole.
        const std::string iso = data::toIsoText(value.toDateTime());
        // A date without its time reads as a date.
        return QString::fromStdString(iso.ends_with(" 00:00:00") ? iso.substr(0, 10) : iso);
    }
    default: return QString::fromStdString(value.toText());
    }
}

QJsonObject recordColumns(data::Query& record)
{
    QJsonObject columns;
    for (const StoredColumn& column : exchangedColumns()) {
        const data::Variant& value = record.fieldByName(column.name).value();
        columns.insert(QString::fromStdString(column.name), toJson(value));
        const CodeColumn* code = findCodeColumn(column.name);
        // A null code gets no companion key. Where a code brings several columns, the last pair in
        // shown supplies the text: SEQUENCIAL_TABELA_PRECO_DEV brings NUMERO_TABELA_DEV and then
        // DESC_TABELA_DEV, so the file shows DESC_TABELA_DEV.
        if (code && !value.isNull())
            columns.insert(described(column.name), toJson(record.fieldByName(code->shown.back().second).value()));
    }
    return columns;
}

// The record's lists as the model reads them: their stored columns, a material with the
// names of its code and its barcode type for the reader.
QJsonArray bandsOf(const data::Variant& recordId, std::int64_t company)
{
    QJsonArray list;
    for (const LinhaLista& band : LeLista(ListaParametros::FaixasParticipantes, recordId, company))
        list.append(QJsonObject{{"valor_inicial", toJson(band.valores.at(0))},
                                {"valor_final", toJson(band.valores.at(1))},
                                {"quantidade_participante", toJson(band.valores.at(2))}});
    return list;
}

QJsonArray purchasingUsersOf(const data::Variant& recordId, std::int64_t company)
{
    QJsonArray list;
    for (const LinhaLista& user : LeLista(ListaParametros::UsuariosCompras, recordId, company))
        list.append(toJson(user.valores.at(0)));
    return list;
}

QJsonArray barcodeMaterialsOf(const data::Variant& recordId, std::int64_t company)
{
    QJsonArray list;
    for (const LinhaLista& material : LeLista(ListaParametros::MateriaisCodigoBarras, recordId, company))
        list.append(QJsonObject{{"codigo_material", toJson(material.valores.at(0))},
                                {described("codigo_material"), toJson(material.nome)},
                                {"tipo_codigo_barra", toJson(material.valores.at(1))},
                                {described("tipo_codigo_barra"), material.detalhe}});
    return list;
}

// Settings every company shares: the numeric code ranges and the product line of each
// material group. Listed for the reader; an import leaves them as they are.
QJsonObject sharedSettings()
{
    data::Query ranges;
    ranges.setSql({"SELECT C.FAIXA_NUMERICA_ATIVAR, C.FAIXA_NUMERICA_SUPRIMENTO_INI, C.FAIXA_NUMERICA_SUPRIMENTO_FIM,",
                   "       C.FAIXA_NUMERICA_PRODUTO_INI, C.FAIXA_NUMERICA_PRODUTO_FIM,",
                   "       C.FAIXA_NUMERICA_SERVICO_INI, C.FAIXA_NUMERICA_SERVICO_FIM",
                   "  FROM ZELTA.CONFIG_ZELTA C"});
    ranges.open();
    QJsonObject rangeColumns;
    // The selected field names become the keys, so a column added to the SELECT is exported with
    // no other change. Without a row the object stays empty.
    for (std::size_t i = 0; !ranges.isEmpty() && i < ranges.fieldCount(); ++i)
        rangeColumns.insert(QString::fromStdString(ranges.field(i).fieldName()), toJson(ranges.field(i).value()));

    data::Query lines;
    // The inner join leaves out groups that have no product line.
    lines.setSql({"SELECT G.CODIGO_FAMILIA, G.CODIGO_GRUPO, G.NOME, L.CODIGO_LINHA, L.DESCRICAO",
                  "  FROM ZELTA_MAT.GRUPO G",
                  "  JOIN ZELTA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = G.SEQUENCIAL_LINHA",
                  " WHERE G.ATIVO = 1 ORDER BY G.CODIGO_FAMILIA, G.CODIGO_GRUPO"});
    QJsonArray productLines;
    for (lines.open(); !lines.eof(); lines.next())
        productLines.append(QJsonObject{{"codigo_familia", toJson(lines.fieldByName("CODIGO_FAMILIA").value())},
                                        {"codigo_grupo", toJson(lines.fieldByName("CODIGO_GRUPO").value())},
                                        {described("codigo_grupo"), toJson(lines.fieldByName("NOME").value())},
                                        {"codigo_linha", toJson(lines.fieldByName("CODIGO_LINHA").value())},
                                        {described("codigo_linha"), toJson(lines.fieldByName("DESCRICAO").value())}});
    return {{"faixas_numericas", rangeColumns}, {"linhas_produto_brc", productLines}};
}

} // namespace

QJsonDocument exportCompany(std::int64_t company)
{
    data::Query record;
    data::UpdateSQL update;
    MontaQ_Parametros(record, update);
    record.open();
    if (!record.locate("CODIGO_EMPRESA", {data::Variant(static_cast<double>(company))}))
        throw data::Error("a empresa " + std::to_string(company) + " não tem parâmetros do módulo suprimentos");
    const data::Variant recordId = record.fieldByName("ID_PARAMETRO_MATERIAIS").value();
    QJsonObject file{
        {"formato", kFileFormat},
        {"versao", kFileVersion},
        {"empresa", static_cast<double>(company)},
        {described("empresa"), toJson(record.fieldByName("RAZAO_SOCIAL").value())},
        {"parametros", recordColumns(record)},
        {"faixas_participantes", bandsOf(recordId, company)},
        {"usuarios_compras", purchasingUsersOf(recordId, company)},
        {"materiais_codigo_barras", barcodeMaterialsOf(recordId, company)},
        {"compartilhado", sharedSettings()},
    };
    return QJsonDocument(file);
}

} // namespace params
