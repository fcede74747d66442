#include "suite/Routines.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/Routines.h"
#include "platform/sql/SqliteConnection.h"
#include "suite/Clock.h"
#include "suite/ErrorText.h"
#include "suite/Jobs.h"
#include "suite/RawDb.h"
#include "suite/RolePassword.h"
#include "suite/SearchText.h"
#include "suite/Suite.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

// The suite's stored routines, native. They run their statements on the calling
// connection's handle, inside whatever transaction the caller has open.

namespace suite {
namespace {

using sql::Connection;
using sql::Value;
using Args = std::vector<Value>;

// Accepts integers, reals and text that is a number from start to end; anything else, NULL
// included, returns false. The output may have been written even then, so callers use it only on
// true.
bool asNumber(const Value& value, double& number)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        number = static_cast<double>(*integer);
        return true;
    }
    if (const auto* real = std::get_if<double>(&value)) {
        number = *real;
        return true;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        char* end = nullptr;
        number = std::strtod(text->c_str(), &end);
        // strtod stops at the first character it cannot use, so "12a" leaves end on the "a" and is
        // refused; empty text is refused separately because there end already points at the
        // terminator.
        return !text->empty() && end && *end == '\0';
    }
    return false;
}

// For arguments a routine cannot do without: where asNumber lets the caller choose a fallback,
// this throws with the routine's name.
double requireNumber(const Value& value, const std::string& routine)
{
    double number = 0;
    if (!asNumber(value, number))
        throw sql::Error(routine + ": argumento numérico inválido");
    return number;
}

std::string asText(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value)) {
        char digits[32];
        // Fifteen significant digits hide binary rounding noise, so 0.1 reads "0.1" and 3.0 reads
        // "3".
        std::snprintf(digits, sizeof digits, "%.15g", *real);
        return digits;
    }
    return {};
}

// Integral numbers travel as integers, so a code set as 3.0 reads back as 3.
Value normalisedNumber(double number)
{
    // Below 9.0e15 a double still holds each whole number exactly, and the cast cannot overflow.
    // Larger values, fractions and NaN stay doubles.
    if (std::nearbyint(number) == number && std::fabs(number) < 9.0e15)
        return static_cast<std::int64_t>(number);
    return number;
}

Value setEmpresa(Connection& connection, const Args& args)
{
    // The number is checked before the session is touched, so an invalid argument leaves the
    // previous company in place.
    connection.setSessionValue(kSessionCompanyKey,
                               normalisedNumber(requireNumber(args.at(0), "ZELTA.PKG_ZELTA.SET_EMPRESA")));
    return {};
}

Value getEmpresa(Connection& connection, const Args&)
{
    return connection.sessionValue(kSessionCompanyKey);
}

// Reads one restriction column for the session's user. The column name is joined into the SQL
// because identifiers cannot be bound; it must stay one of the fixed literals passed in
// registerAll. No row for the user and a NULL column both give an empty value.
Value restriction(Connection& connection, const char* column)
{
    RawStatement read(connection.handle(),
                      std::string("SELECT ") + column + " FROM ZELTA.RESTRICAO_USUARIO WHERE USUARIO = ?");
    read.bind(1, connection.user());
    if (!read.step() || read.isNull(0))
        return {};
    return normalisedNumber(read.real(0));
}

Value setNlsParameters(Connection&, const Args&)
{
    // Nothing to set: this engine keeps dates as ISO text and numbers as numerics,
    // and every conversion in the statements names its format.
    return {};
}

Value permissaoEmpresa(Connection& connection, const Args& args)
{
    double company = 0;
    if (!asNumber(args.at(0), company))
        return std::int64_t{0};
    // Called once per row by the lists: its statement stays compiled in the connection's
    // pool, and goes back to it reset when the call returns (no read lock held on).
    sql::PooledStatement read = static_cast<sql::SqliteConnection&>(connection).pooledStatement(
        "SELECT 1 FROM ZELTA.USUARIO_EMPRESA WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2");
    const std::string& user = connection.user();
    sqlite3_bind_text(read.get(), 1, user.data(), static_cast<int>(user.size()), SQLITE_STATIC);
    sqlite3_bind_double(read.get(), 2, company);
    const int rc = sqlite3_step(read.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throwEngineError(connection.handle());
    return std::int64_t{rc == SQLITE_ROW ? 1 : 0};
}

Value textoPesquisa(Connection&, const Args& args)
{
    if (sql::isNull(args.at(0)))
        return {};
    return searchText(asText(args.at(0)));
}

Value converteNumeroEmHoras(Connection&, const Args& args)
{
    double fraction = 0;
    if (!asNumber(args.at(0), fraction))
        return {};
    // Rounded to the second first, so 0.2708333 (06:30 less a fraction of a second) reads 06:30.
    const double seconds = std::round(fraction * 24 * 60 * 60);
    // Written as a negation so that NaN, for which each comparison is false, is refused too. The
    // limit lies just under the largest 64-bit integer, which keeps the cast below defined.
    if (!(std::fabs(seconds) < 9e18))
        throw sql::Error("ORA-01426: numeric overflow");
    // Seconds left over are cut off. 0.2708333 of a day is 23399.997 seconds, rounded to 23400,
    // which makes 390 minutes and then "06:30".
    const long long minutes = static_cast<long long>(seconds) / 60;
    const long long hours = minutes / 60;
    char text[32];
    // Hours are not wrapped at a day, so 1.5 gives "36:00". The remainder of a negative number is
    // negative as well; llabs keeps a second minus sign out of the minutes, so -0.0625 gives
    // "-1:30".
    std::snprintf(text, sizeof text, "%02lld:%02lld", hours, std::llabs(minutes % 60));
    return std::string(text);
}

Value mensagemErro(Connection&, const Args& args)
{
    return readableErrorText(asText(args.at(0)));
}

// Copies the errors of the last accounting run (of the session company, when
// one is set) into the table the inconsistency listing reads.
Value gravaInconsistencia(Connection& connection, const Args&)
{
    const Value company = connection.sessionValue(kSessionCompanyKey);
    // Both places named ?1 share one binding. Left unbound it is NULL, which makes the condition
    // true for each row and copies all companies. Rows are added to those already there;
    // zeraInconsistencia is what empties the table.
    RawStatement copy(connection.handle(),
                      "INSERT INTO ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                      "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                      "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                      "FROM ZELTA_FIS.ERRO_CONTABILIZACAO WHERE ?1 IS NULL OR CODIGO_EMPRESA = ?1");
    double code = 0;
    // A session without a usable company number skips the binding on purpose, which selects the
    // copy for all companies.
    if (asNumber(company, code))
        copy.bind(1, code);
    copy.run();
    return {};
}

Value zeraInconsistencia(Connection& connection, const Args&)
{
    // Clears the rows of all companies, whatever company the session has set.
    executeScript(connection.handle(), "DELETE FROM ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO");
    return {};
}

Value possuiFilhos(Connection& connection, const Args& args)
{
    double account = 0;
    if (!asNumber(args.at(0), account))
        return {};
    RawStatement children(connection.handle(),
                          "SELECT EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL WHERE CODIGO_CONTA_PAI = ?)");
    // The result of step needs no test: SELECT EXISTS yields exactly one row, holding 0 or 1.
    children.bind(1, account).step();
    return children.integer(0);
}

// Accepts a first run given as ISO text or as a day number and brings both to the one text form
// stored in NEXT_DATE. Text takes the round trip through the day number so that it is written in
// the same form.
std::string jobDate(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return isoDate(dayNumberFromIso(*text));
    return isoDate(requireNumber(value, "ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO"));
}

// The body is stored as text for the scheduler, which recognises it and never runs it.
void submitJob(Connection& connection, long long job, const std::string& nextDate, const std::string& interval,
               const std::string& what)
{
    if (!jobIntervalDays(interval))
        throw sql::Error(unsupportedIntervalMessage(interval));
    RawStatement insert(connection.handle(),
                        "INSERT INTO main.DBA_JOBS (JOB, LOG_USER, WHAT, NEXT_DATE, INTERVAL) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, static_cast<std::int64_t>(job)).bind(2, connection.user()).bind(3, what).bind(4, nextDate)
        .bind(5, interval)
        .run();
}

// Without arguments: the purchase-monitoring job, hourly. With (job, first run,
// interval, body): that job.
Value criarJobNotificacao(Connection& connection, const Args& args)
{
    const std::string routine = "ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO";
    if (args.empty()) {
        // Times are counted in days, so 1.0 / 24 is one hour: the first run comes an hour after
        // the server's current time.
        const double nextHour = serverNowDays(connection.handle()) + 1.0 / 24;
        submitJob(connection, kMonitoringJob, isoDate(nextHour), kMonitoringJobInterval, kMonitoringJobBody);
        return {};
    }
    // The routine is registered without a fixed argument count, so the count is checked here
    // before args is indexed.
    if (args.size() != 4)
        throw sql::Error(routine + ": esperados nenhum ou quatro argumentos");
    submitJob(connection, std::llround(requireNumber(args[0], routine)), jobDate(args[1]), asText(args[2]),
              asText(args[3]));
    return {};
}

// Dropping a job that is already gone leaves nothing to do: a record may still
// carry the number of a job that vanished.
Value dropJobNotificacao(Connection& connection, const Args& args)
{
    const std::string routine = "ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO";
    if (args.size() > 1)
        throw sql::Error(routine + ": esperado no máximo um argumento");
    // Without an argument this drops the monitoring job, the same one criarJobNotificacao creates
    // without arguments.
    const long long job = args.empty() ? kMonitoringJob : std::llround(requireNumber(args[0], routine));
    RawStatement(connection.handle(), "DELETE FROM main.DBA_JOBS WHERE JOB = ?")
        .bind(1, static_cast<std::int64_t>(job))
        .run();
    return {};
}

// SET ROLE r IDENTIFIED BY p: the role must exist, be granted to the session's
// user and carry a password whose hash matches. No message repeats the password.
Value setRole(Connection& connection, const Args& args)
{
    const std::string role = sql::upperAscii(asText(args.at(0)));
    const std::string password = asText(args.at(1));
    // One query fetches the stored hash and whether the role is granted to the user. TYPE# = 0
    // limits the match to roles, so a user's name given as a role finds no row.
    RawStatement read(connection.handle(),
                      "SELECT R.PASSWORD, EXISTS (SELECT 1 FROM SYS.\"SYSAUTH$\" A JOIN SYS.\"USER$\" U "
                      "ON U.\"USER#\" = A.\"GRANTEE#\" WHERE A.\"PRIVILEGE#\" = R.\"USER#\" AND U.NAME = ?2) "
                      "FROM SYS.\"USER$\" R WHERE R.NAME = ?1 AND R.\"TYPE#\" = 0");
    read.bind(1, role).bind(2, connection.user());
    if (!read.step())
        throw sql::Error("O papel " + role + " não existe.");
    if (read.integer(1) == 0)
        throw sql::Error("O papel " + role + " não foi concedido ao usuário " + connection.user() + ".");
    // A role with a NULL password cannot be enabled here, and its message is the same as for a
    // wrong password.
    if (read.isNull(0) || !rolePasswordMatches(read.text(0), password))
        throw sql::Error("Senha ausente ou inválida para o papel " + role + ".");
    // Reached only after all three checks, so a failed attempt leaves the role enabled earlier
    // unchanged.
    connection.setSessionValue(kSessionRoleKey, role);
    return {};
}

void registerAll()
{
    sql::registerProcedure("ZELTA.PKG_ZELTA.SET_EMPRESA", 1, setEmpresa);
    sql::registerFunction("ZELTA.PKG_ZELTA.GET_EMPRESA", 0, getEmpresa);
    sql::registerFunction("ZELTA.PKG_ZELTA.GET_NO_INSERT", 0,
                          [](Connection& c, const Args&) { return restriction(c, "NO_INSERT"); });
    sql::registerFunction("ZELTA.PKG_ZELTA.GET_NO_UPDATE", 0,
                          [](Connection& c, const Args&) { return restriction(c, "NO_UPDATE"); });
    sql::registerFunction("ZELTA.PKG_ZELTA.GET_NO_DELETE", 0,
                          [](Connection& c, const Args&) { return restriction(c, "NO_DELETE"); });
    sql::registerProcedure("ZELTA.SET_NLS_PARAMETERS", 0, setNlsParameters);
    sql::registerFunction("ZELTA.PERMISSAO_EMPRESA", 1, permissaoEmpresa);
    sql::registerFunction("ZELTA.CONVERTE_NUMERO_EM_HORAS", 1, converteNumeroEmHoras);
    sql::registerFunction("ZELTA.TEXTO_PESQUISA", 1, textoPesquisa, searchTextFunction);
    sql::registerFunction("ZELTA.PKG_ERRO.MENSAGEM_ERRO", 1, mensagemErro);
    sql::registerProcedure("ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, gravaInconsistencia);
    sql::registerProcedure("ZELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, zeraInconsistencia);
    sql::registerFunction("ZELTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", 1, possuiFilhos);
    sql::registerProcedure("ZELTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO", -1, criarJobNotificacao);
    sql::registerProcedure("ZELTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO", -1, dropJobNotificacao);
    sql::registerProcedure(sql::kSetRoleProcedure, 2, setRole);
    registerJobRoutines();
    registerSessionSetup();
}

} // namespace

void registerRoutines()
{
    static std::once_flag once;
    // Repeated calls do nothing, and a thread arriving during registration waits until it is
    // complete. If registerAll throws, the flag stays unset and the next call tries again.
    std::call_once(once, registerAll);
}

} // namespace suite
