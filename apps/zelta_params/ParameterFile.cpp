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

QString described(const std::string& key)
{
    return QString::fromStdString(key) + kDescriptionSuffix;
}

QJsonValue toJson(const data::Variant& value)
{
    switch (value.type()) {
    case data::VariantType::Null: return QJsonValue::Null;
    case data::VariantType::Integer: return static_cast<double>(value.toInteger());
    case data::VariantType::Float: return value.toFloat();
    case data::VariantType::Boolean: return value.toBoolean() ? 1 : 0;
    case data::VariantType::DateTime: {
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
        if (code && !value.isNull())
            columns.insert(described(column.name), toJson(record.fieldByName(code->shown.back().second).value()));
    }
    return columns;
}

QJsonArray bandsOf(const data::Variant& recordId)
{
    data::Query bands;
    bands.setSql({"SELECT P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE",
                  "  FROM ZELTA_MAT.PARAMETRO_COTACAO_PARTICIPANTE P",
                  " WHERE P.ID_PARAMETRO_MATERIAIS = :ID_PARAMETRO_MATERIAIS",
                  " ORDER BY P.VALOR_INICIAL, P.VALOR_FINAL, P.QUANTIDADE_PARTICIPANTE"});
    bands.paramByName("ID_PARAMETRO_MATERIAIS").setValue(recordId);
    QJsonArray list;
    for (bands.open(); !bands.eof(); bands.next())
        list.append(
            QJsonObject{{"valor_inicial", toJson(bands.fieldByName("VALOR_INICIAL").value())},
                        {"valor_final", toJson(bands.fieldByName("VALOR_FINAL").value())},
                        {"quantidade_participante", toJson(bands.fieldByName("QUANTIDADE_PARTICIPANTE").value())}});
    return list;
}

QJsonArray purchasingUsersOf(std::int64_t company)
{
    data::Query users;
    users.setSql({"SELECT U.USUARIO FROM ZELTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP U",
                  " WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY U.USUARIO"});
    users.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
    QJsonArray list;
    for (users.open(); !users.eof(); users.next())
        list.append(QString::fromStdString(users.fieldByName("USUARIO").asString()));
    return list;
}

QJsonArray barcodeMaterialsOf(std::int64_t company)
{
    data::Query materials;
    materials.setSql({"SELECT S.CODIGO_MATERIAL, S.TIPO_CODIGO_BARRA, M.NOME",
                      "  FROM ZELTA_MAT.MATERIAL_SAIDA_CODBARRAS S",
                      "  LEFT JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL",
                      " WHERE S.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY S.CODIGO_MATERIAL"});
    materials.paramByName("CODIGO_EMPRESA").setAsFloat(static_cast<double>(company));
    QJsonArray list;
    for (materials.open(); !materials.eof(); materials.next()) {
        const std::int64_t type = materials.fieldByName("TIPO_CODIGO_BARRA").asInteger();
        list.append(QJsonObject{{"codigo_material", toJson(materials.fieldByName("CODIGO_MATERIAL").value())},
                                {described("codigo_material"), toJson(materials.fieldByName("NOME").value())},
                                {"tipo_codigo_barra", static_cast<double>(type)},
                                {described("tipo_codigo_barra"), type == 1 ? "Prefixo 2" : "Simples"}});
    }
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
    for (std::size_t i = 0; !ranges.isEmpty() && i < ranges.fieldCount(); ++i)
        rangeColumns.insert(QString::fromStdString(ranges.field(i).fieldName()), toJson(ranges.field(i).value()));

    data::Query lines;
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
    QJsonObject file{
        {"formato", kFileFormat},
        {"versao", kFileVersion},
        {"empresa", static_cast<double>(company)},
        {described("empresa"), toJson(record.fieldByName("RAZAO_SOCIAL").value())},
        {"parametros", recordColumns(record)},
        {"faixas_participantes", bandsOf(record.fieldByName("ID_PARAMETRO_MATERIAIS").value())},
        {"usuarios_compras", purchasingUsersOf(company)},
        {"materiais_codigo_barras", barcodeMaterialsOf(company)},
        {"compartilhado", sharedSettings()},
    };
    return QJsonDocument(file);
}

} // namespace params
