#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace sql {

class Error;
struct Translation;

// A setting of the server session (set_config) that the session holds for its whole
// life and that comes back when it connects again. The role and the national settings
// (DateStyle, lc_numeric) always do; the layers above add their own.
void registerSessionSetting(const std::string& name);

// Connecting to a server, and connecting again when it went away: the same address
// (libpq tries every host of a multi-host address in turn, and with
// target_session_attrs=read-write, unless the address says otherwise, takes only a
// primary), tried again for a bounded time, and the session's settings brought back.
class PgReconnect {
public:
    PgReconnect() = default;
    PgReconnect(std::string conninfo, std::string login);

    // One try; sql::Error with libpq's reason when it fails.
    pg_conn* connectOnce() const;
    // Tries until the reconnection window (ZELTA_RECONNECT_SECONDS, 30 unless set) has
    // passed, or once within 10 s of a window that ended so; sql::Error of kind
    // ServerUnavailable when the server stayed away.
    pg_conn* connectAgain() const;

    // Reads the session's settings, to bring them back on a new connection.
    void capture(pg_conn* conn);
    // The same read as one more command of a round trip being sent (libpq's pipeline
    // mode): false when libpq refuses it; takeCapture keeps what its result read.
    bool sendCapture(pg_conn* conn);
    void takeCapture(const pg_result* read);
    // Sets them on a new connection; sql::Error when the server refuses one.
    void restore(pg_conn* conn) const;

private:
    std::string conninfo_;
    std::string login_;
    std::vector<std::pair<std::string, std::optional<std::string>>> settings_;
    std::vector<std::string> sentNames_; // those of the read sent last
    mutable std::optional<std::chrono::steady_clock::time_point> gaveUpAt_;
};

// The server closed the session or the connection broke: libpq's state, or the
// SQLSTATE of the error that came with it (08..., 57P01-57P03).
bool connectionLost(pg_conn* conn, const std::string& sqlState);

// Why a connection went away: the server's own words in `error`, or libpq's.
std::string lossReason(pg_conn* conn, const pg_result* error);

// The results of a command that stopped before its end because the connection went
// away (the SQLSTATE of a connection failure, which the exchange takes as a loss).
Error resultsLost(const std::string& reason, const std::string& statement);

// A read that had handed rows over when its connection went away: it cannot run again
// without handing them twice, so it fails. Within the caller's transaction the
// transaction went too (the save did not complete); outside one nothing was written
// and the action may simply be tried again.
Error readCutOff(bool inTransaction, const std::string& reason, const std::string& statement);

// A statement that changes nothing of the database when it runs twice: a read, or a
// write to the session's private tables only (the new connection's are new).
bool runsAgainSafely(const Translation& translation);

// A statement that calls a routine setting the session's state (SET_EMPRESA, SET_ROLE):
// the session's settings are read again after it.
bool setsSessionState(const Translation& translation);

// The texts of the two kinds, in the system's own language.
inline constexpr const char* kSaveNotCompletedText =
    "A gravação não foi concluída: a conexão com o servidor foi perdida durante a gravação.";
inline constexpr const char* kServerUnavailableText = "Sem conexão com o servidor do banco de dados.";

} // namespace sql
