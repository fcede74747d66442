#pragma once

#include "platform/sql/Connection.h"
#include "platform/sql/PgReconnect.h"
#include "platform/sql/StatementPool.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace sql {

class PgResult;

// A session on a PostgreSQL server through libpq. Statements are translated for the
// server (orafce's `oracle` schema first in the search path gives the original
// engine's functions) and prepared once per text and parameter types (kept in a
// bounded pool), in the same round trip as their first run (pipeline mode). A query
// hands its rows over one at a time (single-row mode); the connection runs one round
// trip at a time, so before another goes out, and while the program waits for its
// user, the query still streaming is parked (PgResult::park): the server stops working
// on it and holds nothing for it. A lost connection is noticed at the next statement
// and made again (see exchange).
class PgConnection final : public Connection {
public:
    using Oid = unsigned int;

    PgConnection(Token, pg_conn* conn, PgReconnect reconnect);
    ~PgConnection() override;

    // `conninfo`: a postgresql:// URI or libpq keywords; `user`, when given, is the login
    // (the original's upper-case user names are the server's lower-case ones).
    static std::shared_ptr<PgConnection> open(const std::string& conninfo, const std::string& user);

    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    void releaseIdleReads() override;

    void createSequence(const std::string& qualifiedName, long long startWith, long long incrementBy) override;
    long long nextSequenceValue(const std::string& qualifiedName) override;
    long long currentSequenceValue(const std::string& qualifiedName) const override;

    // For the statements of this connection.
    pg_conn* raw() const { return conn_; }
    // For connection setups: commands without rows that every connection of this session
    // (the first and any made again) runs in its first round trip, after the driver's own
    // settings; a refusal fails the connection.
    void runAtSetup(std::string commands) { setupCommands_.push_back(std::move(commands)); }
    // The same for a read without parameters, whose answer is the first value of its
    // first row (none without a row, or for a NULL); sql::Error for a query not read so.
    void readAtSetup(std::string query) { setupReads_.emplace_back(std::move(query), std::nullopt); }
    const std::optional<std::string>& setupAnswer(const std::string& query) const;
    // Runs a command without parameters or rows; sql::Error with the server's text and code.
    void command(const std::string& text, const std::string& shownText = {});
    // A command without parameters or rows whose answer nothing waits for, inside a
    // transaction or opening one (BEGIN, a savepoint): it goes out first in the next
    // round trip, and its failure is reported by the statement of that round trip.
    // Outside a transaction a command would share the round trip's implicit one (and
    // its failure): run it with command().
    void defer(std::string command);
    // The same for a statement with values inside a transaction (`types` 0: the server's
    // choice): it goes out first in the next round trip, unprepared; its failure is
    // reported there with `shownText`, and the transaction is left to be rolled back.
    void deferRun(const std::string& text, const std::vector<Oid>& types, const std::vector<const char*>& values,
                  const std::string& shownText);
    // Null when `text` is not prepared on this connection with these parameter types
    // (0: the server's choice).
    std::shared_ptr<const ServerStatement> findPrepared(const std::string& text, const std::vector<Oid>& types);
    // What one round trip carries: statements to prepare (those not prepared yet),
    // then the runs of statements, with their values as text (null for NULL).
    struct Preparation {
        const std::string* text;
        std::vector<Oid> types;
    };
    struct Run {
        std::size_t statement; // index in the preparations and in the returned list
        std::vector<const char*> values;
    };
    // Sends everything in one round trip (libpq's pipeline mode) and returns every
    // statement, prepared now or before (through the pool, which also releases there
    // the statements it let go). Inside a transaction a preparation that may be
    // refused (it has parameters) is guarded by a savepoint, so a refusal leaves the
    // transaction usable; `runsAsOne` wraps the runs in a savepoint of their own, all or
    // none (outside a transaction the round trip is one transaction anyway). When a
    // preparation is refused, nothing runs, the connection is idle again and the server's
    // error is thrown. Otherwise the runs' results follow, in order: nextResult() reads
    // one result at a time (null after each run), and endPipeline() closes the round trip.
    // Call it inside exchange(), as every round trip.
    std::vector<std::shared_ptr<const ServerStatement>> sendTogether(const std::vector<Preparation>& statements,
                                                                     const std::vector<Run>& runs, bool runsAsOne,
                                                                     const std::string& shownText);
    pg_result* nextResult();
    void endPipeline();
    // Texts whose parameter types the server cannot tell from the text alone: they are
    // prepared with the types of the values bound.
    bool typesFromValues(const std::string& text) const { return typesFromValues_.count(text) != 0; }
    void setTypesFromValues(const std::string& text) { typesFromValues_.insert(text); }
    // Runs one exchange with the server. When the server turns out to have gone away,
    // an exchange outside a transaction that changes nothing when run twice (`runsAgain`)
    // runs again on a new connection; any other fails with ErrorKind::SaveNotCompleted,
    // never replayed, and the session connects again at its next statement. Until the
    // caller rolls back, the lost transaction refuses every statement the same way.
    void exchange(bool runsAgain, const std::function<void()>& run);
    // Whether the server is known to have ended this connection, read without waiting;
    // only the next statement connects again.
    bool hasGoneAway();
    // After a statement that set the session's state: reads it, to bring it back later.
    void captureSessionState();
    // The same read carried by the next round trip that runs statements, after its runs
    // and only when they succeed; endPipeline() keeps its result.
    void readSessionWithRuns() { sessionReadWanted_ = true; }
    // Whether the round trip read last brought that read back, or the one still being
    // read carries it after its runs; asked once.
    bool takeSessionReadWithRuns() { return std::exchange(sessionReadTaken_, false) || sessionReadSent_; }
    // The result about to send a command becomes the streaming one; any other
    // streaming result buffers its remaining rows first.
    void startStreaming(PgResult* result);
    void stopStreaming(PgResult* result);
    void finishStreaming();
    // Domains (orafce's DATE) read as their base type; other types of extensions as text.
    Oid baseType(Oid type) const;
    bool isTextType(Oid type) const;

    [[noreturn]] void failWith(const pg_result* result, const std::string& shownText) const;
    // A transaction opened for a savepoint outside any, closed by that savepoint's release.
    const std::string& implicitTransaction() const { return implicitTransaction_; }
    void setImplicitTransaction(std::string savepoint) { implicitTransaction_ = std::move(savepoint); }

private:
    struct ResultCloser {
        void operator()(pg_result* r) const;
    };
    using OwnedResult = std::unique_ptr<pg_result, ResultCloser>;

    std::unique_ptr<Result> newResult(const std::string& oracleText,
                                      std::shared_ptr<const Translation> translation) override;
    void startResults(const std::vector<Result*>& results) override;

    // A command or a statement's run waiting for the next round trip.
    struct Deferred {
        std::string text;
        std::vector<Oid> types;
        std::vector<std::optional<std::string>> values;
        std::string shownText; // reported with its failure
        bool run = false;      // a statement's run, not a command of the connection's own
    };

    OwnedResult exec(const std::string& text, const std::string& shownText);
    std::vector<OwnedResult> execAll(const std::string& script);
    OwnedResult execAfterDeferredRuns(const std::string& text, const std::string& shownText);
    bool deferredRunsWaiting() const;
    OwnedResult commandResult();
    static bool succeeded(const OwnedResult& result);
    static bool sendDeferred(pg_conn* conn, const Deferred& deferred);
    void setUpSessionAndLoadTypes();
    void prepareSession();
    static std::string preparedKey(const std::string& text, const std::vector<Oid>& types);
    [[noreturn]] void failAfterPipeline(OwnedResult error, bool guarded, const std::string& shownText);
    bool beginDeferred() const;
    bool lost() const;
    void reconnectIfLost();
    // The session's settings that the dialect's server functions read: they go out at
    // the start of the next round trip, in an implicit transaction of their own.
    void applyNls(const Nls& nls) override;
    bool sendSettings();
    void readSettings();
    bool pipelineSync();

    pg_conn* conn_;
    PgReconnect reconnect_;
    bool sessionReadWanted_ = false;
    bool sessionReadSent_ = false; // in the round trip being read
    bool sessionReadTaken_ = false; // by the round trip read last
    bool lost_ = false;            // noticed by an error that came with the loss
    bool transactionLost_ = false; // went with the connection; cleared by the caller's rollback
    PgResult* streaming_ = nullptr;
    bool transactionBeforeStreaming_ = false;
    std::string implicitTransaction_;
    ServerStatementPool pool_; // by text and types
    std::set<std::string> typesFromValues_;
    std::vector<Deferred> deferred_; // in the order they go out
    std::vector<std::string> setupCommands_;
    std::vector<std::pair<std::string, std::optional<std::string>>> setupReads_; // query, answer
    std::string settings_; // national settings not sent yet
    enum class SettingsSent { No, OwnSync, InTransaction };
    SettingsSent settingsSent_ = SettingsSent::No; // in the round trip being sent
    int syncsPending_ = 0;                         // of the round trip being read
    std::unordered_map<Oid, Oid> domains_;
    std::vector<Oid> textTypes_;
};

} // namespace sql
