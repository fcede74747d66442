#include "platform/sql/PgReconnect.h"

#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/Translator.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace sql {

namespace {

struct SettingRegistry {
    std::mutex mutex;
    std::vector<std::string> names = {"role", "DateStyle", "lc_numeric"};
};

SettingRegistry& settingRegistry()
{
    static SettingRegistry registry;
    return registry;
}

std::vector<std::string> sessionSettings()
{
    SettingRegistry& r = settingRegistry();
    std::lock_guard lock(r.mutex);
    return r.names;
}

std::string trimmed(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

std::chrono::milliseconds reconnectWindow()
{
    constexpr long kDefaultSeconds = 30;
    const char* text = std::getenv("ZELTA_RECONNECT_SECONDS");
    char* end = nullptr;
    const long seconds = text && *text ? std::strtol(text, &end, 10) : kDefaultSeconds;
    return std::chrono::seconds(end && *end ? kDefaultSeconds : std::clamp(seconds, 0L, 3600L));
}

struct ResultCloser {
    void operator()(PGresult* r) const { PQclear(r); }
};
using OwnedResult = std::unique_ptr<PGresult, ResultCloser>;

OwnedResult run(pg_conn* conn, const std::string& text, const std::vector<const char*>& values)
{
    OwnedResult result(PQexecParams(conn, text.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                    nullptr, nullptr, 0));
    if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        const char* primary = result ? PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        const char* code = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        throw Error(primary ? primary : trimmed(PQerrorMessage(conn)), text, code ? code : "");
    }
    return result;
}

std::vector<Token> significantTokens(const std::string& statement)
{
    std::vector<Token> tokens;
    for (const Token& t : tokenize(statement))
        if (isSignificant(t)) tokens.push_back(t);
    return tokens;
}

// INSERT INTO t, DELETE [FROM] t, UPDATE t: whether t is one of the session's TEMP tables.
bool writesPrivateTable(const std::vector<Token>& tokens)
{
    std::size_t at = 1;
    if (at < tokens.size() && (equalsWord(tokens[at], "INTO") || equalsWord(tokens[at], "FROM"))) ++at;
    return at + 2 < tokens.size() && equalsWord(tokens[at], "PG_TEMP") && isSymbol(tokens[at + 1], ".");
}

// The name the server shows for this program's sessions (and the change history keeps).
std::string programName()
{
    std::string program;
    for (const char* c = program_invocation_short_name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)) || *c == '_' || *c == '-' || *c == '.') program += *c;
    return program;
}

} // namespace

void registerSessionSetting(const std::string& name)
{
    SettingRegistry& r = settingRegistry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.names.begin(), r.names.end(), name) == r.names.end()) r.names.push_back(name);
}

PgReconnect::PgReconnect(std::string conninfo, std::string login)
    : conninfo_(std::move(conninfo)), login_(std::move(login))
{
}

pg_conn* PgReconnect::connectOnce() const
{
    // Keywords after dbname override what the address holds, those before it give way to
    // it. The program's name reaches the server with the login (what an address names wins).
    static const std::string program = programName();
    const char* keywords[] = {"target_session_attrs", "connect_timeout", "fallback_application_name", "dbname",
                              login_.empty() ? nullptr : "user", nullptr};
    const char* values[] = {"read-write", "5", program.c_str(), conninfo_.c_str(), login_.c_str(), nullptr};
    PGconn* conn = PQconnectdbParams(keywords, values, 1);
    if (!conn) throw Error("cannot connect to the database server: out of memory");
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string message = trimmed(PQerrorMessage(conn));
        PQfinish(conn);
        throw Error("cannot connect to the database server: " + message);
    }
    return conn;
}

pg_conn* PgReconnect::connectAgain() const
{
    // Just after the server stayed away through a whole window, the statements that
    // follow (the rest of the same action) try once each rather than wait again.
    constexpr auto kOneTryAfterGivingUp = std::chrono::seconds(10);
    const auto now = std::chrono::steady_clock::now();
    const bool justGaveUp = gaveUpAt_ && now - *gaveUpAt_ < kOneTryAfterGivingUp;
    const auto deadline = now + (justGaveUp ? std::chrono::milliseconds(0) : reconnectWindow());
    auto pause = std::chrono::milliseconds(100);
    for (;;) {
        try {
            pg_conn* conn = connectOnce();
            gaveUpAt_.reset();
            return conn;
        } catch (const Error& error) {
            if (std::chrono::steady_clock::now() + pause > deadline) {
                if (!justGaveUp) gaveUpAt_ = std::chrono::steady_clock::now();
                throw Error(std::string(kServerUnavailableText) + " (" + error.message() + ")", {}, {},
                            ErrorKind::ServerUnavailable);
            }
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(1000));
    }
}

namespace {

// One row: each setting named, null where the session has none.
std::string settingsRead(const std::vector<std::string>& names, std::vector<const char*>& values)
{
    std::string text = "SELECT ";
    for (const std::string& name : names) {
        text += (values.empty() ? "" : ", ") + std::string("pg_catalog.current_setting($")
                + std::to_string(values.size() + 1) + ", true)";
        values.push_back(name.c_str());
    }
    return text;
}

} // namespace

void PgReconnect::capture(pg_conn* conn)
{
    sentNames_ = sessionSettings();
    std::vector<const char*> values;
    const std::string text = settingsRead(sentNames_, values);
    OwnedResult read = run(conn, text, values);
    takeCapture(read.get());
}

bool PgReconnect::sendCapture(pg_conn* conn)
{
    sentNames_ = sessionSettings();
    std::vector<const char*> values;
    const std::string text = settingsRead(sentNames_, values);
    return PQsendQueryParams(conn, text.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                             nullptr, 0)
        == 1;
}

void PgReconnect::takeCapture(const pg_result* read)
{
    settings_.clear();
    for (std::size_t i = 0; i < sentNames_.size(); ++i) {
        const int column = static_cast<int>(i);
        settings_.emplace_back(sentNames_[i], PQgetisnull(read, 0, column)
                                                  ? std::nullopt
                                                  : std::optional<std::string>(PQgetvalue(read, 0, column)));
    }
}

void PgReconnect::restore(pg_conn* conn) const
{
    std::string text;
    std::vector<const char*> values;
    for (const auto& [name, value] : settings_) {
        if (!value || value->empty()) continue;
        text += (text.empty() ? "SELECT " : ", ") + std::string("pg_catalog.set_config($")
                + std::to_string(values.size() + 1) + ", $" + std::to_string(values.size() + 2) + ", false)";
        values.push_back(name.c_str());
        values.push_back(value->c_str());
    }
    if (!text.empty()) run(conn, text, values);
}

bool connectionLost(pg_conn* conn, const std::string& sqlState)
{
    return PQstatus(conn) == CONNECTION_BAD || sqlState.starts_with("08") || sqlState == "57P01"
        || sqlState == "57P02" || sqlState == "57P03";
}

std::string lossReason(pg_conn* conn, const pg_result* error)
{
    const char* primary = error ? PQresultErrorField(error, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return primary ? primary : trimmed(PQerrorMessage(conn));
}

Error resultsLost(const std::string& reason, const std::string& statement)
{
    constexpr const char* kConnectionFailure = "08006";
    return Error(reason, statement, kConnectionFailure);
}

Error readCutOff(bool inTransaction, const std::string& reason, const std::string& statement)
{
    return Error(std::string(inTransaction ? kSaveNotCompletedText : kServerUnavailableText) + " (" + reason + ")",
                 statement, {}, inTransaction ? ErrorKind::SaveNotCompleted : ErrorKind::ServerUnavailable);
}

bool runsAgainSafely(const Translation& translation)
{
    if (translation.block || translation.statements.size() != 1) return false;
    const std::vector<Token> tokens = significantTokens(translation.statements.front());
    if (tokens.empty()) return false;
    const Token& first = tokens.front();
    if (equalsWord(first, "SELECT") || equalsWord(first, "VALUES") || equalsWord(first, "SHOW")) return true;
    return (equalsWord(first, "INSERT") || equalsWord(first, "DELETE") || equalsWord(first, "UPDATE"))
        && writesPrivateTable(tokens);
}

bool setsSessionState(const Translation& translation)
{
    return std::any_of(translation.routines.begin(), translation.routines.end(), [](const std::string& routine) {
        const std::size_t dot = routine.rfind('.');
        return routine.compare(dot == std::string::npos ? 0 : dot + 1, 4, "SET_") == 0;
    });
}

} // namespace sql
