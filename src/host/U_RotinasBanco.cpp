#include "src/host/U_RotinasBanco.h"

#include <QCoreApplication>
#include <QString>

#include <cctype>
#include <optional>

#include "platform/data/Error.h"
#include "platform/data/Query.h"
#include "platform/data/TextConversion.h"

namespace {

// Upper case with the accents of Portuguese names.
std::string Maiusculas(const std::string& texto)
{
    // The conversion goes through QString because a byte-wise one would miss accented letters,
    // which take two bytes in UTF-8: "São" becomes "SÃO".
    return QString::fromUtf8(texto).toUpper().toUtf8().toStdString();
}

// Strips spaces only, not tabs or line breaks; text of nothing but spaces gives an empty string.
// For "  6:30 " the first kept position is 2 and the last is 5, so 4 characters remain.
std::string Aparado(const std::string& texto)
{
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// Turns a conversion error into an empty optional, so the caller can tell text that is no number
// from a real 0.
std::optional<std::int64_t> Inteiro(const std::string& texto)
{
    try {
        return data::textToInteger(texto);
    } catch (const data::Error&) {
        return std::nullopt;
    }
}

// The key lookup both BuscaValor and BuscaRegistro run.
void MontaBusca(data::Query& query, const std::string& tabela, const std::string& colunas,
                const std::string& coluna_chave, const std::string& condicao)
{
    // Only the key is bound, as :1; the names become part of the statement text.
    query.addSql("SELECT " + colunas + " FROM " + tabela + " WHERE " + coluna_chave + " = :1");
    // The parentheses keep an OR inside the condition from bypassing the key: without them "A = 1
    // OR B = 2" would also accept rows of other keys.
    if (!condicao.empty())
        query.addSql("AND (" + condicao + ")");
}

// A null value carries no type to derive, so it is bound as a string.
data::FieldType TipoDoValor(const data::Variant& valor)
{
    return valor.isNull() ? data::FieldType::String : data::fieldTypeOfValue(valor);
}

} // namespace

std::string NomeEmpresa(double codigo_empresa)
{
    if (codigo_empresa <= 0)
        return "<Todas>";
    data::Query query;
    query.setSqlText("select RAZAO_SOCIAL NOME from ZELTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    query.paramByName("empresa").setAsFloat(codigo_empresa);
    query.open();
    return Maiusculas(query.fieldByName("NOME").asString());
}

QImage LogotipoEmpresa()
{
    try {
        data::Query query;
        query.setSql({"SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA"});
        query.open();
        const data::Field& logotipo = query.fieldByName("LOGOTIPO");
        // No row and an empty column both give a null image; so do bytes that cannot be decoded as
        // BMP.
        if (query.isEmpty() || logotipo.isNull())
            return {};
        const data::Blob bytes = logotipo.asBlob();
        return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    } catch (const std::exception&) {
        // A report without a logo is still a report: the caller only asks for a picture.
        return {};
    }
}

std::string UsuarioBanco()
{
    data::Query query;
    // USER is a reserved word in Oracle, so it can serve as a column alias only in quotes.
    query.setSqlText("select user \"USER\" from dual");
    query.open();
    return query.fieldByName("USER").asString();
}

std::unique_ptr<data::Query> LeituraBuscaValor(const std::string& tabela, const std::string& coluna,
                                               const std::string& coluna_chave, const std::string& condicao,
                                               const data::Variant& chave)
{
    auto query = std::make_unique<data::Query>();
    MontaBusca(*query, tabela, coluna, coluna_chave, condicao);
    query->paramByName("1").setAsString(chave.toText());
    return query;
}

data::Variant BuscaValor(const std::string& tabela, const std::string& coluna, const std::string& coluna_chave,
                         const std::string& condicao, const data::Variant& chave)
{
    const auto query = LeituraBuscaValor(tabela, coluna, coluna_chave, condicao, chave);
    query->open();
    if (query->isEmpty())
        return {};
    return query->field(0).value();
}

std::unique_ptr<data::Params> BuscaRegistro(const std::string& tabela, const std::string& colunas,
                                            const std::string& coluna_chave, const std::string& condicao,
                                            const data::Variant& chave)
{
    data::Query query;
    MontaBusca(query, tabela, colunas, coluna_chave, condicao);
    data::Param& parametro = query.paramByName("1");
    parametro.setDataType(TipoDoValor(chave));
    // A null key finds nothing, since a comparison with NULL is never true in SQL; the result is
    // then a null pointer.
    parametro.setValue(chave);
    query.open();
    if (query.isEmpty())
        return nullptr;
    auto registro = std::make_unique<data::Params>();
    for (std::size_t i = 0; i < query.fieldCount(); ++i) {
        const data::Field& campo = query.field(i);
        // Each parameter is declared with the column's name and type, but the value handed to it
        // is the column's text.
        registro->add(campo.fieldName(), campo.dataType()).setValue(data::Variant(campo.asString()));
    }
    return registro;
}

data::Variant ValorConfiguracao(const std::string& coluna)
{
    data::Query query;
    PreparaLeituraConfiguracao(query, coluna);
    query.open();
    return ValorLidoConfiguracao(query);
}

void PreparaLeituraConfiguracao(data::Query& query, const std::string& coluna)
{
    query.close();
    query.setSqlText("SELECT " + coluna + " FROM ZELTA.CONFIG_ZELTA");
}

data::Variant ValorLidoConfiguracao(data::Query& query)
{
    if (query.isEmpty())
        return {};
    return query.field(0).value();
}

int EmpresaAtual()
{
    data::Query query;
    query.setSqlText("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual");
    query.open();
    return static_cast<int>(query.fieldByName("EMPRESA").asInteger());
}

double ProximoSequencial(const std::string& nome_sequence)
{
    const std::string nome = Aparado(nome_sequence);
    try {
        data::Query query;
        query.setSqlText("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
        query.open();
        return query.fieldByName("SEQUENCIAL").asFloat();
    } catch (const std::exception&) {
        throw data::Error(QCoreApplication::translate("Dialogs", "Sequence %1 não existe!")
                              .arg(QString::fromStdString(nome))
                              .toStdString());
    }
}

std::unique_ptr<data::Query> LeituraDataHoraServidor()
{
    auto query = std::make_unique<data::Query>();
    query->setSqlText("SELECT SYSDATE \"Data\" FROM DUAL");
    return query;
}

double DataHoraServidor()
{
    const auto query = LeituraDataHoraServidor();
    query->open();
    return query->fieldByName("Data").asDateTime();
}

namespace {

// A blob relies on its modified flag instead of a text comparison. While editing, the current text
// is compared with the old one, so a value typed over and then restored counts as unchanged. In a
// new row any filled field counts as a change; in other states nothing does.
bool CampoAlterado(const data::Field& campo, data::DataSetState estado)
{
    if (campo.dataType() == data::FieldType::Blob)
        return campo.modified();
    if (estado == data::DataSetState::Edit)
        return campo.asString() != campo.oldValue().toText();
    if (estado == data::DataSetState::Insert)
        return !campo.isNull();
    return false;
}

} // namespace

bool RegistroAlterado(data::Query* query)
{
    // The order matters: the pointer is tested before it is used, and the rows are asked about
    // only once the query is known to be active.
    if (!query || !query->active() || query->isEmpty())
        return false;
    for (std::size_t i = 0; i < query->fieldCount(); ++i)
        if (CampoAlterado(query->field(i), query->state()))
            return true;
    return false;
}

void LimpaClausulaIn(int chave)
{
    data::Query query;
    query.setSqlText("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = :Chave");
    query.paramByName("Chave").setAsInteger(chave);
    query.execSqlWithNext();
}

namespace {

// The column of ZELTA.CLAUSULA_IN that holds values of this type.
std::string ColunaClausulaIn(const data::Variant& valor)
{
    switch (valor.type()) {
    case data::VariantType::Integer:
    case data::VariantType::Float:
        return "NUMERO ) ";
    case data::VariantType::DateTime:
        return "DATA )";
    case data::VariantType::Text:
        return "CARACTER ) ";
    default:
        throw data::Error(QT_TRANSLATE_NOOP("Dialogs", "Tipo de dado inválido!"));
    }
}

} // namespace

void InsereClausulaIn(int chave, const data::Variant& valor)
{
    data::Query query;
    query.setSql({"INSERT INTO ZELTA.CLAUSULA_IN ( CHAVE , ", ColunaClausulaIn(valor), "VALUES ( :CHAVE , :DADOS )"});
    query.paramByName("CHAVE").setAsInteger(chave);
    // Bound in the column's own type: our engine does not read "1,5" or
    // "dd/mm/yyyy" text back as a number or a date the way the suite's server did.
    data::Param& dados = query.paramByName("DADOS");
    dados.setDataType(data::fieldTypeOfValue(valor));
    dados.setValue(valor);
    query.execSqlWithNext();
}

// Replaces every occurrence from left to right. The search resumes in the original text after each
// match, so inserted text is never searched again: replacing "a" by "aa" in "aba" gives "aabaa"
// and ends.
std::string SubstituiTexto(const std::string& texto, const std::string& antigo, const std::string& novo)
{
    // An empty search text would match at the same position for ever, and the loop would not end.
    if (antigo.empty())
        return texto;
    std::string resultado;
    std::size_t desde = 0;
    for (std::size_t achado = texto.find(antigo); achado != std::string::npos; achado = texto.find(antigo, desde)) {
        // With "a,b" and "," to ";", the match at 1 appends "a" and ";", the search goes on from
        // 2, and the final append adds "b".
        resultado.append(texto, desde, achado - desde).append(novo);
        desde = achado + antigo.size();
    }
    return resultado.append(texto, desde);
}

std::unique_ptr<data::Query> LeituraLayoutAtivo(double id_layout_exp)
{
    auto query = std::make_unique<data::Query>();
    query->setSqlText("SELECT ativo FROM zelta_ven.layout_exp WHERE id_layout_exp = :id_layout_exp");
    query->paramByName("id_layout_exp").setAsFloat(id_layout_exp);
    return query;
}

double LayoutAtivo(double id_layout_exp)
{
    const auto query = LeituraLayoutAtivo(id_layout_exp);
    query->open();
    return query->fieldByName("ativo").asFloat();
}

std::unique_ptr<data::Query> LeituraEntidadeAtiva(double id_entidade)
{
    auto query = std::make_unique<data::Query>();
    query->setSql({" select ativa ", "   from zelta_ven.entidade ", "  where id_entidade = :id_entidade "});
    query->paramByName("id_entidade").setAsFloat(id_entidade);
    return query;
}

int EntidadeAtiva(double id_entidade)
{
    const auto query = LeituraEntidadeAtiva(id_entidade);
    query->open();
    return static_cast<int>(query->fieldByName("ativa").asInteger());
}

// The time mask leaves a one-digit hour as " 6:30"; trimmed, it is "6:30": either way six.
double HoraParaFracaoDia(const std::string& hora)
{
    const std::string texto = Aparado(hora);
    // A digit in second place means a two-digit hour: "06:30" gives 2, "6:30" gives 1.
    const std::size_t digitosHora = texto.size() > 1 && std::isdigit(static_cast<unsigned char>(texto[1])) ? 2 : 1;
    const auto horas = Inteiro(texto.substr(0, digitosHora));
    // The minutes start one character after the hour, past the separator. The length test keeps
    // substr from throwing on text that ends earlier, such as "6".
    const auto minutos = Inteiro(texto.size() > digitosHora + 1 ? texto.substr(digitosHora + 1, 2) : std::string());
    if (!horas || !minutos)
        return 0;
    // For "6:30" this is 30 / 1440 + 6 / 24, about 0.2708. The division is done in floating point,
    // as integers would give 0.
    return static_cast<double>(*minutos) / 24.0 / 60.0 + static_cast<double>(*horas) / 24.0;
}
