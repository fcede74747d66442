#pragma once

#include "platform/sql/Connection.h"
#include "platform/sql/PgReconnect.h"
#include "platform/sql/StatementPool.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace sql {

class PgResult;

// A session on a PostgreSQL server through libpq. Statements are translated for the
// server (orafce's `oracle` schema first in the search path gives the original
// engine's functions) and prepared once per text and parameter types. A query hands
// its rows over one at a time (single-row mode); the connection runs one command at
// a time, so before another command goes out the query still streaming takes the
// rest of its rows into its own buffer. A lost connection is noticed at the next
// statement and made again (see exchange).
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

    void createSequence(const std::string& qualifiedName, long long startWith, long long incrementBy) override;
    long long nextSequenceValue(const std::string& qualifiedName) override;
    long long currentSequenceValue(const std::string& qualifiedName) const override;

    // For the statements of this connection.
    pg_conn* raw() const { return conn_; }
    // Runs a command without parameters or rows; sql::Error with the server's text and code.
    void command(const std::string& text, const std::string& shownText = {});
    // The server-side statement for `text` with these parameter types, prepared on
    // first use; its description tells its columns.
    std::shared_ptr<const ServerStatement> prepared(const std::string& text, const std::vector<Oid>& types,
                                                    const std::string& shownText);
    // Which connection to the server this is: it changes when the session connects
    // again, and what was prepared on an earlier one must be prepared again.
    unsigned session() const { return pool_.session(); }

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

    OwnedResult exec(const std::string& text, const std::string& shownText) const;
    void loadTypes();
    void prepareSession();
    std::shared_ptr<const ServerStatement> prepareNew(const std::string& key, const std::string& text,
                                                     const std::vector<Oid>& types, const std::string& shownText);
    bool lost() const;
    void reconnectIfLost();

    pg_conn* conn_;
    PgReconnect reconnect_;
    bool lost_ = false;            // noticed by an error that came with the loss
    bool transactionLost_ = false; // went with the connection; cleared by the caller's rollback
    PgResult* streaming_ = nullptr;
    bool transactionBeforeStreaming_ = false;
    std::string implicitTransaction_;
    ServerStatementPool pool_; // by text and types
    std::unordered_map<Oid, Oid> domains_;
    std::vector<Oid> textTypes_;
};

} // namespace sql
