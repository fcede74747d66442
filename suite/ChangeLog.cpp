#include "suite/ChangeLog.h"

#include "platform/sql/Error.h"
#include "suite/RawDb.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace suite {
namespace {

// A table whose changes are kept: how a row names its company (its own column, its
// parameter record's, or none for the settings every company shares), which columns
// name the row within the company, which are not kept (keys of no meaning to a user)
// or, when `only` is given, which alone are.
struct LoggedTable {
    const char* schema;
    const char* table;
    enum class Company { Column, ParameterRecord, Shared } company;
    std::vector<std::string> key;
    std::vector<std::string> excluded;
    std::vector<std::string> only;
};

const std::vector<LoggedTable>& loggedTables()
{
    using C = LoggedTable::Company;
    static const std::vector<LoggedTable> tables = {
        {"ZELTA_MAT", "PARAMETRO_MATERIAIS", C::Column, {}, {"ID_PARAMETRO_MATERIAIS", "CODIGO_EMPRESA"}, {}},
        {"ZELTA_MAT", "PARAMETRO_COTACAO_PARTICIPANTE", C::ParameterRecord, {"ID_PARAM_COTACAO_PARTICIPANTE"},
         {"ID_PARAMETRO_MATERIAIS", "ID_PARAM_COTACAO_PARTICIPANTE"}, {}},
        {"ZELTA_MAT", "PARAMETRO_MATERIAIS_USUARIO_CP", C::Column, {"USUARIO"},
         {"ID_PARAMETRO_MATERIAIS_USUARIO", "CODIGO_EMPRESA"}, {}},
        {"ZELTA_MAT", "MATERIAL_SAIDA_CODBARRAS", C::Column, {"CODIGO_MATERIAL"},
         {"ID_MATERIAL_SAIDA_CODBARRAS", "CODIGO_EMPRESA"}, {}},
        {"ZELTA", "CONFIG_ZELTA", C::Shared, {}, {}, {}},
        {"ZELTA_MAT", "GRUPO", C::Shared, {"CODIGO_FAMILIA", "CODIGO_GRUPO"}, {}, {"SEQUENCIAL_LINHA"}},
    };
    return tables;
}

const char* const kDdl = R"sql(
-- One row per column changed. CONJUNTO groups the rows of one save (one transaction);
-- CHAVE names the row of a list (the band, the user, the material) or the group.
-- CODIGO_EMPRESA is an integer: a server compares integers without leaking, so under the
-- row rule the company's index still serves a company's history.
CREATE TABLE HISTORICO_PARAMETROS (
    CONJUNTO NUMBER NOT NULL,
    CODIGO_EMPRESA INTEGER,
    TABELA VARCHAR2(30) NOT NULL,
    CHAVE VARCHAR2(200),
    OPERACAO VARCHAR2(1) NOT NULL,
    COLUNA VARCHAR2(30) NOT NULL,
    VALOR_ANTERIOR VARCHAR2(4000),
    VALOR_NOVO VARCHAR2(4000),
    USUARIO VARCHAR2(128) NOT NULL,
    DATA_HORA DATE NOT NULL,
    PROGRAMA VARCHAR2(200)
);
CREATE INDEX HISTORICO_PARAMETROS_EMPRESA ON HISTORICO_PARAMETROS (CODIGO_EMPRESA, DATA_HORA, CONJUNTO);
CREATE INDEX HISTORICO_PARAMETROS_CONJUNTO ON HISTORICO_PARAMETROS (CONJUNTO);
CREATE INDEX HISTORICO_PARAMETROS_DATA ON HISTORICO_PARAMETROS (DATA_HORA);

-- How long the history is kept, in days: older rows go as new ones are written.
CREATE TABLE CONFIG_HISTORICO (
    ID NUMBER NOT NULL PRIMARY KEY CHECK (ID = 1),
    DIAS_RETENCAO NUMBER NOT NULL CHECK (DIAS_RETENCAO >= 1)
);
)sql";

// The setting's row (a server copies it from here). SYSDATE() is the suite session's
// function: a program without it cannot delete at all.
const char* const kEmbeddedDdl = R"sql(
INSERT INTO CONFIG_HISTORICO VALUES (1, 1825);
CREATE TRIGGER HISTORICO_PARAMETROS_IMUTAVEL BEFORE UPDATE ON HISTORICO_PARAMETROS BEGIN
    SELECT RAISE(ABORT, 'O histórico dos parâmetros não pode ser alterado.');
END;
CREATE TRIGGER HISTORICO_PARAMETROS_RETIDO BEFORE DELETE ON HISTORICO_PARAMETROS
WHEN OLD.DATA_HORA >= COALESCE((SELECT datetime(SYSDATE(), '-' || DIAS_RETENCAO || ' days') FROM CONFIG_HISTORICO), '0')
BEGIN
    SELECT RAISE(ABORT, 'O histórico dos parâmetros só perde as linhas mais antigas que o prazo de retenção.');
END;
)sql";

// The suite's clock as the database sets it (a session's own setting could move it
// and so date its changes, or purge the history, at will).
const char* const kServerDdl = R"sql(
CREATE FUNCTION zelta_mat.historico_agora() RETURNS timestamp(0) LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog
    AS $$ SELECT CAST(LOCALTIMESTAMP(0) + COALESCE((
              SELECT substr(c, length('zelta.clock_offset_minutes=') + 1)::integer
                FROM pg_db_role_setting s, unnest(s.setconfig) c
               WHERE s.setdatabase = (SELECT oid FROM pg_database WHERE datname = current_database())
                 AND s.setrole = 0 AND c LIKE 'zelta.clock_offset_minutes=%'), 0) * INTERVAL '1 minute' AS timestamp(0)) $$;

-- Arguments: how the row names its company ('codigo_empresa', 'parametro' or ''), the
-- columns naming the row, the columns not kept, the only columns kept ('' for all).
CREATE FUNCTION zelta_mat.historico_registra() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog AS $$
DECLARE
    antes jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    depois jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    linha jsonb := COALESCE(depois, antes);
    empresa numeric;
    chave text;
    agora timestamp(0) := zelta_mat.historico_agora();
BEGIN
    IF TG_ARGV[0] = 'codigo_empresa' THEN
        empresa := (linha->>'codigo_empresa')::numeric;
    ELSIF TG_ARGV[0] = 'parametro' THEN
        SELECT p.codigo_empresa INTO empresa FROM zelta_mat.parametro_materiais p
         WHERE p.id_parametro_materiais = (linha->>'id_parametro_materiais')::numeric;
    END IF;
    SELECT string_agg(linha->>k.c, '.' ORDER BY k.o) INTO chave
      FROM unnest(string_to_array(NULLIF(TG_ARGV[1], ''), ',')) WITH ORDINALITY AS k(c, o);
    IF current_setting('zelta.historico_retencao', true) IS DISTINCT FROM txid_current()::text THEN
        DELETE FROM zelta_mat.historico_parametros
         WHERE data_hora < agora - (SELECT dias_retencao FROM zelta_mat.config_historico) * INTERVAL '1 day';
        PERFORM set_config('zelta.historico_retencao', txid_current()::text, true);
    END IF;
    INSERT INTO zelta_mat.historico_parametros
        (conjunto, codigo_empresa, tabela, chave, operacao, coluna, valor_anterior, valor_novo, usuario, data_hora, programa)
    SELECT txid_current(), empresa, upper(TG_TABLE_NAME), chave, left(TG_OP, 1), upper(k), antes->>k, depois->>k,
           upper(session_user), agora, NULLIF(current_setting('application_name'), '')
      FROM jsonb_object_keys(linha) AS k
     WHERE (antes->>k) IS DISTINCT FROM (depois->>k)
       AND NOT k = ANY (string_to_array(TG_ARGV[2], ','))
       AND (TG_ARGV[3] = '' OR k = ANY (string_to_array(TG_ARGV[3], ',')));
    RETURN NULL;
END $$;
REVOKE ALL ON FUNCTION zelta_mat.historico_agora(), zelta_mat.historico_registra() FROM PUBLIC;

-- A login reads the history of the companies it may see and of the shared settings.
ALTER TABLE zelta_mat.historico_parametros ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresa_visivel ON zelta_mat.historico_parametros FOR SELECT TO zelta_user
    USING (codigo_empresa IS NULL OR zelta.permissao_empresa(codigo_empresa) = 1);
)sql";

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string joined(const std::vector<std::string>& names, const std::string& separator, bool lowered = false)
{
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : separator) + (lowered ? lower(name) : name);
    return out;
}

std::string serverTrigger(const LoggedTable& table)
{
    using C = LoggedTable::Company;
    const std::string company = table.company == C::Column ? "codigo_empresa"
                                : table.company == C::ParameterRecord ? "parametro" : "";
    const std::string events = table.only.empty() ? "INSERT OR UPDATE OR DELETE" : "UPDATE OF " + joined(table.only, ", ", true);
    return "CREATE TRIGGER historico AFTER " + events + " ON " + lower(table.schema) + "." + lower(table.table)
           + " FOR EACH ROW EXECUTE FUNCTION zelta_mat.historico_registra('" + company + "', '"
           + joined(table.key, ",", true) + "', '" + joined(table.excluded, ",", true) + "', '"
           + joined(table.only, ",", true) + "');\n";
}

// --- the embedded session ---

struct SessionLog {
    sqlite3_int64 changeSet = 0; // of the open transaction; 0 until its first change
};

void forgetChangeSet(void* state) { static_cast<SessionLog*>(state)->changeSet = 0; }

int forgetChangeSetOnCommit(void* state)
{
    forgetChangeSet(state);
    return 0;
}

// The next number when the transaction writes its first row: the writer holds the
// database's only write lock, so no other session can take the same one.
void changeSetFunction(sqlite3_context* context, int, sqlite3_value**)
{
    auto* log = static_cast<SessionLog*>(sqlite3_user_data(context));
    if (log->changeSet == 0) {
        try {
            RawStatement last(sqlite3_context_db_handle(context),
                              "SELECT COALESCE(MAX(CONJUNTO), 0) + 1 FROM ZELTA_MAT.HISTORICO_PARAMETROS");
            last.step();
            log->changeSet = last.integer(0);
        } catch (const sql::Error& error) {
            sqlite3_result_error(context, error.message().c_str(), -1);
            return;
        }
    }
    sqlite3_result_int64(context, log->changeSet);
}

void programFunction(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_text(context, program_invocation_short_name, -1, SQLITE_STATIC);
}

std::vector<std::string> columnsOf(sqlite3* db, const LoggedTable& table)
{
    std::vector<std::string> columns;
    RawStatement info(db, std::string("PRAGMA ") + table.schema + ".table_info(" + table.table + ")");
    while (info.step()) {
        const std::string name = info.text(1);
        const auto listed = [&](const std::vector<std::string>& names) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (!listed(table.excluded) && (table.only.empty() || listed(table.only)))
            columns.push_back(name);
    }
    return columns;
}

std::string rowExpression(const LoggedTable& table, const std::string& row)
{
    using C = LoggedTable::Company;
    switch (table.company) {
    case C::Column: return row + ".CODIGO_EMPRESA";
    case C::ParameterRecord:
        return "(SELECT P.CODIGO_EMPRESA FROM ZELTA_MAT.PARAMETRO_MATERIAIS P WHERE P.ID_PARAMETRO_MATERIAIS = " + row
               + ".ID_PARAMETRO_MATERIAIS)";
    case C::Shared: break;
    }
    return "NULL";
}

std::string keyExpression(const LoggedTable& table, const std::string& row)
{
    if (table.key.empty())
        return "NULL";
    std::string key;
    for (const std::string& column : table.key)
        key += (key.empty() ? "" : " || '.' || ") + row + "." + column;
    return key;
}

// One TEMP trigger per event: a row of the history for each column whose stored value moved.
std::string embeddedTrigger(const LoggedTable& table, const std::vector<std::string>& columns, char operation)
{
    const std::string event = operation == 'I' ? "INSERT" : operation == 'D' ? "DELETE" : "UPDATE";
    const std::string row = operation == 'D' ? "OLD" : "NEW";
    std::string values;
    for (const std::string& column : columns) {
        values += std::string(values.empty() ? "" : " UNION ALL ") + "SELECT '" + column + "' COLUNA, "
                  + (operation == 'I' ? "NULL" : "OLD." + column) + " ANTES, "
                  + (operation == 'D' ? "NULL" : "NEW." + column) + " DEPOIS";
    }
    const std::string when = table.only.empty() ? "" : " OF " + joined(table.only, ", ");
    return std::string("CREATE TEMP TRIGGER HISTORICO_") + table.table + "_" + operation + " AFTER " + event + when + " ON "
           + table.schema + "." + table.table + " BEGIN INSERT INTO " + std::string(kChangeLogTable)
           + " (CONJUNTO, CODIGO_EMPRESA, TABELA, CHAVE, OPERACAO, COLUNA, VALOR_ANTERIOR, VALOR_NOVO, USUARIO, "
             "DATA_HORA, PROGRAMA) SELECT ZELTA_CONJUNTO_ALTERACAO(), "
           + rowExpression(table, row) + ", '" + table.table + "', " + keyExpression(table, row) + ", '" + operation
           + "', COLUNA, ANTES, DEPOIS, USER(), SYSDATE(), ZELTA_PROGRAMA() FROM (" + values
           + ") WHERE ANTES IS NOT DEPOIS; END;\n";
}

const char* const kEmbeddedRetention =
    "CREATE TEMP TRIGGER HISTORICO_PARAMETROS_RETENCAO AFTER INSERT ON ZELTA_MAT.HISTORICO_PARAMETROS BEGIN "
    "DELETE FROM HISTORICO_PARAMETROS WHERE DATA_HORA < (SELECT datetime(SYSDATE(), '-' || DIAS_RETENCAO || ' days') "
    "FROM ZELTA_MAT.CONFIG_HISTORICO); END;\n";

bool isGuarded(const char* name)
{
    return name && (sqlite3_stricmp(name, kChangeLogTable) == 0 || sqlite3_stricmp(name, "CONFIG_HISTORICO") == 0);
}

bool namesHistoryTrigger(const char* name) { return name && sqlite3_strnicmp(name, "HISTORICO_", 10) == 0; }

} // namespace

const char* changeLogDdl() { return kDdl; }
const char* changeLogEmbeddedDdl() { return kEmbeddedDdl; }

std::string serverChangeLogDdl()
{
    std::string ddl = kServerDdl;
    for (const LoggedTable& table : loggedTables())
        ddl += serverTrigger(table);
    return ddl;
}

const char* serverChangeLogGrants()
{
    return "REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON zelta_mat.historico_parametros, zelta_mat.config_historico "
           "FROM zelta_user;";
}

int changeLogAuthorization(int action, const char* first, const char* second, const char*, const char* trigger)
{
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        // Written only by the triggers; CONFIG_HISTORICO only by the owner of the files.
        if (isGuarded(first) && (trigger == nullptr || sqlite3_stricmp(first, kChangeLogTable) != 0))
            return SQLITE_DENY;
        return SQLITE_OK;
    case SQLITE_DROP_TABLE:
    case SQLITE_ALTER_TABLE:
        return isGuarded(action == SQLITE_ALTER_TABLE ? second : first) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
        return namesHistoryTrigger(first) ? SQLITE_DENY : SQLITE_OK;
    default: return SQLITE_OK;
    }
}

void installChangeLog(sqlite3* db)
{
    auto* log = new SessionLog;
    // SQLite owns `log` from here on, also when the call fails.
    if (sqlite3_create_function_v2(db, "ZELTA_CONJUNTO_ALTERACAO", 0, SQLITE_UTF8, log, changeSetFunction, nullptr,
                                   nullptr, [](void* p) { delete static_cast<SessionLog*>(p); })
            != SQLITE_OK
        || sqlite3_create_function_v2(db, "ZELTA_PROGRAMA", 0, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      programFunction, nullptr, nullptr, nullptr)
               != SQLITE_OK)
        throwEngineError(db);
    sqlite3_commit_hook(db, forgetChangeSetOnCommit, log);
    sqlite3_rollback_hook(db, forgetChangeSet, log);
    std::string triggers = kEmbeddedRetention;
    for (const LoggedTable& table : loggedTables()) {
        const std::vector<std::string> columns = columnsOf(db, table);
        if (columns.empty())
            continue; // a damaged database: the session opens, and what reads the table says so
        for (char operation : table.only.empty() ? std::string("IUD") : std::string("U"))
            triggers += embeddedTrigger(table, columns, operation);
    }
    executeScript(db, triggers);
}

} // namespace suite
