#include "suite/ServerRoutines.h"

#include "suite/ErrorText.h"
#include "suite/SearchText.h"
#include "suite/ServerJobs.h"

// The suite's stored routines as the server runs them, so every client and the
// scheduler see the same ones. A package routine SCHEMA.PACKAGE.ROUTINE is the
// function schema."package.routine" (how the dialect layer calls it); procedures
// are functions returning void, as a block calls them with SELECT. Session values
// are settings of the connection (set_config), so they end with it.
//
// Routines that read only the caller's own rows (its company rights, its
// restrictions, the role's password check) run as their owner with a fixed search
// path, so they work before the role is set and cannot be redirected.

namespace suite {
namespace {

// Before the schemas' DDL: the view ZELTA.ZELTA_SESSION filters on it.
const char* const kSessionId = R"sql(
CREATE FUNCTION zelta.zelta_sessao_id() RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT NULLIF(current_setting('zelta.sessao_id', true), '')::numeric $$;
)sql";

const char* const kRoutines = R"sql(
ALTER TABLE zelta.zelta_session_linhas ALTER COLUMN sessao SET DEFAULT zelta.zelta_sessao_id();

CREATE FUNCTION zelta.zelta_sysdate() RETURNS timestamp(0) LANGUAGE sql STABLE
    AS $$ SELECT CAST(LOCALTIMESTAMP(0) + COALESCE(NULLIF(current_setting('zelta.clock_offset_minutes', true), ''), '0')::integer
                      * INTERVAL '1 minute' AS timestamp(0)) $$;

CREATE FUNCTION zelta."pkg_zelta.set_empresa"(empresa numeric) RETURNS void LANGUAGE sql
    AS $$ SELECT set_config('zelta.empresa', $1::text, false) $$;
CREATE FUNCTION zelta."pkg_zelta.get_empresa"() RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT NULLIF(current_setting('zelta.empresa', true), '')::numeric $$;

CREATE FUNCTION zelta."pkg_zelta.get_no_insert"() RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog
    AS $$ SELECT no_insert FROM zelta.restricao_usuario WHERE usuario = upper(session_user) $$;
CREATE FUNCTION zelta."pkg_zelta.get_no_update"() RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog
    AS $$ SELECT no_update FROM zelta.restricao_usuario WHERE usuario = upper(session_user) $$;
CREATE FUNCTION zelta."pkg_zelta.get_no_delete"() RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog
    AS $$ SELECT no_delete FROM zelta.restricao_usuario WHERE usuario = upper(session_user) $$;

-- Dates as ISO text and numbers with a decimal point, whatever the server's defaults.
CREATE FUNCTION zelta.set_nls_parameters() RETURNS void LANGUAGE sql
    AS $$ SELECT set_config('datestyle', 'ISO, YMD', false); SELECT set_config('lc_numeric', 'C', false) $$;

-- session_user is a name, whose collation is "C": compared in the column's own collation
-- the user is a condition of the key's index, not a filter over every user's rows.
CREATE FUNCTION zelta.permissao_empresa(empresa numeric) RETURNS numeric LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog
    AS $$ SELECT CASE WHEN EXISTS (SELECT 1 FROM zelta.usuario_empresa
                                    WHERE usuario = upper(session_user) COLLATE "default" AND codigo_empresa = $1)
                      THEN 1 ELSE 0 END::numeric $$;

-- Rounded to the second first, so 0.2708333 (06:30 less a fraction of a second) reads 06:30.
CREATE FUNCTION zelta.converte_numero_em_horas(fracao numeric) RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    minutos bigint;
    horas bigint;
BEGIN
    minutos := trunc(round(fracao * 86400) / 60);
    horas := trunc(minutos / 60.0);
    RETURN CASE WHEN horas BETWEEN 0 AND 9 THEN '0' || horas ELSE horas::text END
           || ':' || lpad(abs(minutos % 60)::text, 2, '0');
EXCEPTION WHEN numeric_value_out_of_range THEN
    RAISE EXCEPTION 'ORA-01426: numeric overflow';
END $$;

-- Copies the errors of the last accounting run (of the session company, when one
-- is set) into the table the inconsistency listing reads.
CREATE FUNCTION zelta_fis."pkg_inconsistencia_contabil.grava_inconsistencia"() RETURNS void LANGUAGE sql AS $$
    INSERT INTO zelta_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM zelta_fis.erro_contabilizacao
     WHERE zelta."pkg_zelta.get_empresa"() IS NULL OR codigo_empresa = zelta."pkg_zelta.get_empresa"() $$;
CREATE FUNCTION zelta_fis."pkg_inconsistencia_contabil.zera_inconsistencia"() RETURNS void LANGUAGE sql
    AS $$ DELETE FROM zelta_fis.inconsistencia_contabilizacao $$;

CREATE FUNCTION zelta_fis."pkg_conta_contabil.possui_filhos"(conta numeric) RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT CASE WHEN $1 IS NULL THEN NULL
                      WHEN EXISTS (SELECT 1 FROM zelta_fis.conta_contabil WHERE codigo_conta_pai = $1) THEN 1
                      ELSE 0 END::numeric $$;

-- Whether the password matches the role's salted hash; the hash never leaves the
-- server. It answers only to a login that holds the role, and one login's guesses
-- take their turn, each failure a second: the failure rolls back with the refused
-- SET ROLE, so the pause is what the server keeps of it.
CREATE FUNCTION sys.zelta_senha_papel_confere(papel text, senha text) RETURNS boolean LANGUAGE plpgsql VOLATILE
    SECURITY DEFINER SET search_path = pg_catalog, public AS $$
DECLARE
    confere boolean;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = lower(papel) AND NOT rolcanlogin)
       OR NOT pg_has_role(session_user, lower(papel), 'MEMBER') THEN
        RAISE EXCEPTION 'O papel % não foi concedido ao usuário %.', upper(papel), upper(session_user);
    END IF;
    PERFORM pg_advisory_xact_lock(hashtext('zelta_senha_papel:' || session_user));
    confere := COALESCE((SELECT password IS NOT NULL AND senha IS NOT NULL AND password = crypt(senha, password)
                           FROM sys."user$" WHERE name = upper(papel) AND "type#" = 0), false);
    IF NOT confere THEN
        PERFORM pg_sleep(1);
    END IF;
    RETURN confere;
END $$;

-- SET ROLE r IDENTIFIED BY p: the role must exist, be granted to the login and
-- carry a password whose hash matches; then the role's rights come into force.
-- It runs as the caller: the server sets a role only for whom holds it.
CREATE FUNCTION sys."dbms_session.set_role"(papel text, senha text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    nome text := upper(papel);
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = lower(papel) AND NOT rolcanlogin) THEN
        RAISE EXCEPTION 'O papel % não existe.', nome;
    END IF;
    IF NOT pg_catalog.pg_has_role(session_user, lower(papel), 'MEMBER') THEN
        RAISE EXCEPTION 'O papel % não foi concedido ao usuário %.', nome, upper(session_user);
    END IF;
    IF NOT sys.zelta_senha_papel_confere(nome, senha) THEN
        RAISE EXCEPTION 'Senha ausente ou inválida para o papel %.', nome;
    END IF;
    PERFORM pg_catalog.set_config('role', lower(papel), false);
END $$;
)sql";

// Where orafce stops short of what the statements use: a no-op UPDATE of DUAL (an
// unchanged row still counts as the one row modified).
const char* const kOracleGaps = R"sql(
CREATE FUNCTION zelta.dual_inalterada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NEW; END $$;
CREATE TRIGGER zelta_dual_inalterada INSTEAD OF UPDATE ON oracle.dual FOR EACH ROW EXECUTE FUNCTION zelta.dual_inalterada();
)sql";

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string literal(const std::string& text) { return replaced(text, "'", "''"); }

// The readable-error rules of the embedded engine, written as one PL/pgSQL function.
std::string errorTextFunction()
{
    std::string body = "CREATE FUNCTION zelta.\"pkg_erro.mensagem_erro\"(texto text) RETURNS text LANGUAGE plpgsql "
                       "IMMUTABLE AS $$\nDECLARE\n    baixo text := lower(texto);\n    onde integer;\n"
                       "    detalhe text;\nBEGIN\n";
    for (const ErrorTextRule& rule : errorTextRules()) {
        for (const std::string& marker : rule.markers) {
            body += "    onde := position('" + literal(marker) + "' in baixo);\n    IF onde > 0 THEN\n";
            if (rule.withDetail) {
                body += "        detalhe := rtrim(ltrim(split_part(substr(texto, onde + " + std::to_string(marker.size())
                        + "), E'\\n', 1), ' :'), ' .');\n"
                          "        RETURN CASE WHEN detalhe = '' THEN '"
                        + literal(rule.sentence) + ".' ELSE '" + literal(rule.sentence)
                        + " (' || detalhe || ').' END;\n";
            } else {
                body += "        RETURN '" + literal(rule.sentence) + "';\n";
            }
            body += "    END IF;\n";
        }
    }
    return body + "    RETURN texto;\nEND $$;\n";
}

// Lookups fold the column and the typed text alike (suite::searchText); pg_catalog's own
// functions, whatever the search path, and inlined into the indexes built on it.
std::string searchTextFunction()
{
    // A lookup may search a column of numbers or dates as their text, as UPPER does.
    return std::string("CREATE FUNCTION zelta.texto_pesquisa(texto text) RETURNS text LANGUAGE sql IMMUTABLE "
                       "PARALLEL SAFE\n    AS $$ SELECT pg_catalog.translate(pg_catalog.upper($1), '")
           + literal(kAccented) + "', '" + literal(kPlain) + "') $$;\n"
           + "CREATE FUNCTION zelta.texto_pesquisa(valor numeric) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE\n"
             "    AS $$ SELECT zelta.texto_pesquisa($1::text) $$;\n"
             "CREATE FUNCTION zelta.texto_pesquisa(valor timestamp) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE\n"
             "    AS $$ SELECT zelta.texto_pesquisa($1::text) $$;\n";
}

} // namespace

std::string serverSessionIdFunction() { return kSessionId; }

std::string serverRoutines()
{
    return kRoutines + errorTextFunction() + searchTextFunction() + kOracleGaps + serverJobRoutines();
}

} // namespace suite
