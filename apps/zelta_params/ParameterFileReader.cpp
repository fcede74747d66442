#include "apps/zelta_params/ParameterFile.h"

#include "apps/zelta_params/RecordColumns.h"
#include "src/supplies_parameters/model/RegrasParametros.h"
#include "platform/data/DateTime.h"
#include "platform/data/Query.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <set>

namespace params {

namespace {

// Names the places of a file by the line where a key is written.
class Places {
public:
    Places(QString file, QByteArray text) : file_(std::move(file)), text_(std::move(text)) {}

    QString at(qsizetype offset) const
    {
        const QByteArray before = text_.left(offset);
        const qsizetype line = before.count('\n') + 1;
        const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
        return file_ + ":" + QString::number(line) + ":" + QString::number(column);
    }

    // The line of the `occurrence`-th (from 0) writing of the key after the section's
    // own key; the file alone when the key is not written.
    QString key(const QString& section, const QString& key, int occurrence = 0) const
    {
        // This searches the text and does not parse it. A section that is not found gives -1,
        // which skips the loop and leaves the file name alone as the place.
        qsizetype at = section.isEmpty() ? 0 : text_.indexOf(quoted(section));
        // The first round may match right at the starting offset; later rounds start one past the
        // previous match, or they would find it again. Occurrence 2 therefore takes three
        // searches.
        for (int i = 0; at >= 0 && i <= occurrence; ++i)
            at = text_.indexOf(quoted(key), i == 0 ? at : at + 1);
        return at < 0 ? file_ : lineOf(at);
    }

private:
    // The quotes make the search match a whole key: "SAIDA_BALANCO" is not found inside
    // "SAIDA_BALANCO (descrição)". A key written with JSON escapes does not match its plain form.
    static QByteArray quoted(const QString& key) { return "\"" + key.toUtf8() + "\""; }
    QString lineOf(qsizetype offset) const { return file_ + ":" + QString::number(text_.left(offset).count('\n') + 1); }

    QString file_;
    QByteArray text_;
};

// Collects every problem of a file before anything is written.
class Problems {
public:
    // Holds a reference, so the Places object must outlive this one; readParameterText declares it
    // first for that reason.
    explicit Problems(const Places& places) : places_(places) {}

    void add(const QString& place, const QString& path, const QString& problem)
    {
        // Gives lines such as "file.json:12: parametros.SAIDA_BALANCO: coluna desconhecida".
        list_.push_back((place + ": " + path + ": " + problem).toStdString());
    }
    const Places& places() const { return places_; }
    bool empty() const { return list_.empty(); }
    // Moves the list into the exception, so this must be the last use of the object.
    [[noreturn]] void raise() { throw FileError(std::move(list_)); }

private:
    const Places& places_;
    std::vector<std::string> list_;
};

QString kindOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool: return QStringLiteral("verdadeiro/falso");
    case QJsonValue::Double: return QStringLiteral("um número");
    case QJsonValue::String: return QStringLiteral("um texto");
    case QJsonValue::Array: return QStringLiteral("uma lista");
    case QJsonValue::Object: return QStringLiteral("um objeto");
    // Null and undefined both end here, so a key set to null and a missing key read the same in a
    // message.
    default: return QStringLiteral("nada");
    }
}

// The value as the column stores it; an empty optional after a problem.
std::optional<data::Variant> columnValue(const StoredColumn& column, const QJsonValue& value, QString& problem)
{
    if (value.isNull())
        return data::Variant();
    // The database's texts end at a NUL: the text would be stored cut short.
    if (value.isString() && value.toString().contains(QChar(u'\0'))) {
        problem = QStringLiteral("o texto contém o caractere NUL (\\u0000), que o banco não guarda");
        return std::nullopt;
    }
    switch (column.type) {
    case data::FieldType::Integer:
    case data::FieldType::Float:
        if (!value.isDouble())
            break;
        if (column.type == data::FieldType::Integer && std::trunc(value.toDouble()) != value.toDouble()) {
            problem = QStringLiteral("espera um número inteiro, encontrou ") + QString::number(value.toDouble());
            return std::nullopt;
        }
        return data::Variant(value.toDouble());
    case data::FieldType::DateTime:
        if (!value.isString())
            break;
        if (const auto date = data::fromIsoText(value.toString().toStdString()))
            return data::Variant::dateTime(*date);
        problem = QStringLiteral("espera uma data AAAA-MM-DD, encontrou \"") + value.toString() + "\"";
        return std::nullopt;
    case data::FieldType::String:
        if (!value.isString())
            break;
        if (column.size > 0 && value.toString().size() > column.size) {
            problem = QStringLiteral("texto de %1 caracteres; a coluna guarda no máximo %2")
                          .arg(value.toString().size())
                          .arg(column.size);
            return std::nullopt;
        }
        return data::Variant(value.toString().toStdString());
    default:
        if (value.isDouble())
            return data::Variant(value.toDouble());
        if (value.isString())
            return data::Variant(value.toString().toStdString());
        break;
    }
    const bool text = column.type == data::FieldType::String || column.type == data::FieldType::DateTime;
    problem = QStringLiteral("espera ") + (text ? QStringLiteral("um texto") : QStringLiteral("um número")) +
              QStringLiteral(", encontrou ") + kindOf(value);
    return std::nullopt;
}

std::vector<std::pair<std::string, data::Variant>> readColumns(const QJsonObject& object, Problems& problems)
{
    const std::vector<StoredColumn> columns = exchangedColumns();
    std::vector<std::pair<std::string, data::Variant>> values;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        const QString key = entry.key();
        if (key.endsWith(kDescriptionSuffix))
            continue;
        const QString place = problems.places().key("parametros", key);
        const QString path = "parametros." + key;
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [&](const StoredColumn& c) { return QString::fromStdString(c.name) == key; });
        if (column == columns.end()) {
            problems.add(place, path,
                         isRecordOnlyColumn(key.toStdString())
                             ? QStringLiteral("coluna que o arquivo não leva (chave, empresa, job ou senha)")
                             : QStringLiteral("coluna desconhecida"));
            continue;
        }
        QString problem;
        const auto value = columnValue(*column, entry.value(), problem);
        if (!value) {
            problems.add(place, path, problem);
            continue;
        }
        const CodeColumn* code = findCodeColumn(column->name);
        if (code && !value->isNull() && !CodigoJulgadoPelasRegras(column->name) && !lookUpCode(*code, *value)) {
            problems.add(place, path,
                         QStringLiteral("o código %1 não existe em %2").arg(entry.value().toVariant().toString(),
                                                                            QString::fromUtf8(code->table)));
            continue;
        }
        values.emplace_back(column->name, *value);
    }
    return values;
}

// Reads a whole number of a list item; nullopt after a problem.
std::optional<double> itemNumber(const QJsonObject& item, const char* key, double min, double max, bool integer,
                                 const QString& place, const QString& path, Problems& problems)
{
    // A missing key yields an undefined value, which is not a number, so it is reported like any
    // other wrong kind.
    const QJsonValue value = item.value(QLatin1String(key));
    if (!value.isDouble()) {
        problems.add(place, path + "." + key, QStringLiteral("espera um número, encontrou ") + kindOf(value));
        return std::nullopt;
    }
    const double number = value.toDouble();
    // Both bounds are allowed. With min 1, max 5 and integer set, 5 passes while 5.5 and 6 are
    // refused.
    if ((integer && std::trunc(number) != number) || number < min || number > max) {
        problems.add(place, path + "." + key,
                     QStringLiteral("espera %1 de %2 a %3, encontrou %4")
                         .arg(integer ? QStringLiteral("um inteiro") : QStringLiteral("um número"))
                         .arg(min, 0, 'f', 0)
                         .arg(max, 0, 'f', 0)
                         .arg(number));
        return std::nullopt;
    }
    return number;
}

void refuseUnknownKeys(const QJsonObject& object, const std::set<QString>& known, const QString& place,
                       const QString& path, Problems& problems)
{
    // An empty place marks the top level, where each key is searched from the start of the file;
    // list items pass the place of the item instead. Likewise an empty path leaves the bare key.
    for (const QString& key : object.keys())
        if (!key.endsWith(kDescriptionSuffix) && !known.contains(key))
            problems.add(place.isEmpty() ? problems.places().key({}, key) : place,
                         path.isEmpty() ? key : path + "." + key, QStringLiteral("chave desconhecida"));
}

// The list, or a problem when the key holds something else.
std::optional<QJsonArray> listOf(const QJsonObject& file, const char* key, Problems& problems)
{
    // A missing list gives nullopt without a problem, a wrong kind gives nullopt with one. Callers
    // need not tell them apart, since a recorded problem stops the set from being returned. Null
    // counts as a wrong kind.
    if (!file.contains(QLatin1String(key)))
        return std::nullopt;
    const QJsonValue value = file.value(QLatin1String(key));
    if (!value.isArray()) {
        problems.add(problems.places().key({}, key), key,
                     QStringLiteral("espera uma lista, encontrou ") + kindOf(value));
        return std::nullopt;
    }
    return value.toArray();
}

std::optional<LinhasLista> readBands(const QJsonObject& file, Problems& problems)
{
    const auto list = listOf(file, "faixas_participantes", problems);
    if (!list)
        return std::nullopt;
    LinhasLista bands;
    for (int i = 0; i < list->size(); ++i) {
        const QString path = QStringLiteral("faixas_participantes[%1]").arg(i);
        const QString place = problems.places().key("faixas_participantes", "valor_inicial", i);
        const QJsonObject item = list->at(i).toObject();
        refuseUnknownKeys(item, {"valor_inicial", "valor_final", "quantidade_participante"}, place, path, problems);
        // The ranges the band grid allows.
        const auto initial = itemNumber(item, "valor_inicial", 1, 999999999, false, place, path, problems);
        const auto final = itemNumber(item, "valor_final", 1, 999999999, false, place, path, problems);
        const auto participants = itemNumber(item, "quantidade_participante", 1, 5, true, place, path, problems);
        if (initial && final && participants)
            bands.push_back(LinhaFaixa(*initial, *final, static_cast<std::int64_t>(*participants)));
    }
    return bands;
}

bool databaseUserExists(const std::string& name)
{
    data::Query user;
    // The name is compared as written in the file, with no change of case.
    user.setSqlText("SELECT 1 FROM SYS.USER$ U WHERE U.NAME = :NAME");
    user.paramByName("NAME").setAsString(name);
    user.open();
    return !user.isEmpty();
}

std::optional<LinhasLista> readPurchasingUsers(const QJsonObject& file, Problems& problems)
{
    const auto list = listOf(file, "usuarios_compras", problems);
    if (!list)
        return std::nullopt;
    LinhasLista users;
    for (int i = 0; i < list->size(); ++i) {
        const QString path = QStringLiteral("usuarios_compras[%1]").arg(i);
        const QString place = problems.places().key({}, "usuarios_compras");
        const QJsonValue value = list->at(i);
        if (!value.isString())
            problems.add(place, path, QStringLiteral("espera um texto, encontrou ") + kindOf(value));
        else if (!databaseUserExists(value.toString().toStdString()))
            problems.add(place, path, QStringLiteral("o usuário %1 não existe no banco").arg(value.toString()));
        else
            users.push_back(LinhaUsuarioCompras(value.toString()));
    }
    return users;
}

std::optional<LinhasLista> readBarcodeMaterials(const QJsonObject& file, Problems& problems)
{
    const auto list = listOf(file, "materiais_codigo_barras", problems);
    if (!list)
        return std::nullopt;
    LinhasLista materials;
    for (int i = 0; i < list->size(); ++i) {
        const QString path = QStringLiteral("materiais_codigo_barras[%1]").arg(i);
        const QString place = problems.places().key("materiais_codigo_barras", "codigo_material", i);
        const QJsonObject item = list->at(i).toObject();
        refuseUnknownKeys(item, {"codigo_material", "tipo_codigo_barra"}, place, path, problems);
        const auto material = itemNumber(item, "codigo_material", 1, 1e15, true, place, path, problems);
        const auto type = itemNumber(item, "tipo_codigo_barra", 0, 1, true, place, path, problems);
        if (!material)
            continue;
        const auto row = LinhaMaterialCodigoBarras(static_cast<std::int64_t>(*material),
                                                   static_cast<std::int64_t>(type.value_or(0)));
        if (!row)
            problems.add(place, path + ".codigo_material",
                         QStringLiteral("o material %1 não existe").arg(static_cast<qint64>(*material)));
        else if (type)
            materials.push_back(*row);
    }
    return materials;
}

QByteArray contentsOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    // Without contents there is nothing more to check, so this throws directly and does not use
    // the Problems list.
    if (!file.open(QIODevice::ReadOnly))
        throw FileError({path + ": não foi possível abrir: " + file.errorString().toStdString()});
    return file.readAll();
}

QJsonObject parseObject(const QByteArray& text, const Places& places, const std::string& path)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw FileError({(places.at(error.offset) + ": JSON inválido: " + error.errorString()).toStdString()});
    // A list at the top level is valid JSON too, but has none of the keys the later steps look up.
    if (!document.isObject())
        throw FileError({path + ": o arquivo deve ser um objeto JSON"});
    return document.object();
}

// The file's kind and version come first: a newer file is not read at all.
void checkFormat(const QJsonObject& file, const Places& places)
{
    // A missing or non-text value converts to an empty string and so fails the comparison.
    if (file.value("formato").toString() != QLatin1String(kFileFormat))
        throw FileError({(places.key({}, "formato") + ": formato: não é um arquivo de parâmetros do zelta_params")
                             .toStdString()});
    const QJsonValue version = file.value("versao");
    const double number = version.toDouble(-1);
    // 1 passes; 0, 1.5 and the text "1" are refused here. 2 passes this test and is refused by the
    // next one, as it is above kFileVersion.
    if (!version.isDouble() || std::trunc(number) != number || number < 1)
        throw FileError(
            {(places.key({}, "versao") + ": versao: espera um número inteiro a partir de 1").toStdString()});
    if (number > kFileVersion)
        throw FileError({(places.key({}, "versao") +
                          QStringLiteral(": versao: arquivo da versão %1, mais nova que a deste programa (%2); "
                                         "use um zelta_params mais novo")
                              .arg(static_cast<int>(number))
                              .arg(kFileVersion))
                             .toStdString()});
}

} // namespace

// The base class is initialised before the member, so front() is read while the vector is still
// whole and the move comes after. what() gives the first problem alone; problems() gives them all.
FileError::FileError(std::vector<std::string> problems)
    : std::runtime_error(problems.empty() ? std::string() : problems.front()), problems_(std::move(problems))
{
}

ParameterSet readParameterFile(const std::string& path)
{
    return readParameterText(contentsOf(path), path);
}

ParameterSet readParameterText(const QByteArray& text, const std::string& path)
{
    const Places places(QString::fromStdString(path), text);
    const QJsonObject file = parseObject(text, places, path);
    checkFormat(file, places);

    Problems problems(places);
    refuseUnknownKeys(file,
                      {"formato", "versao", "empresa", "parametros", "faixas_participantes", "usuarios_compras",
                       "materiais_codigo_barras", "compartilhado"},
                      {}, {}, problems);
    ParameterSet set;
    const QJsonValue columns = file.value("parametros");
    if (columns.isObject())
        set.columns = readColumns(columns.toObject(), problems);
    else if (!columns.isUndefined())
        problems.add(places.key({}, "parametros"), "parametros",
                     QStringLiteral("espera um objeto, encontrou ") + kindOf(columns));
    const auto given = [&set](ListaParametros list, std::optional<LinhasLista> rows) {
        if (rows)
            set.lists[list] = std::move(*rows);
    };
    given(ListaParametros::FaixasParticipantes, readBands(file, problems));
    given(ListaParametros::UsuariosCompras, readPurchasingUsers(file, problems));
    given(ListaParametros::MateriaisCodigoBarras, readBarcodeMaterials(file, problems));
    if (!problems.empty())
        problems.raise();
    return set;
}

} // namespace params
