#pragma once

#include "platform/sql/Connection.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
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
// rest of its rows into its own buffer.
class PgConnection final : public Connection {
public:
    using Oid = unsigned int;

    PgConnection(Token, pg_conn* conn);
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
    // A command without parameters or rows whose answer nothing waits for, inside a
    // transaction or opening one (BEGIN, a savepoint): it goes out first in the next
    // round trip, and its failure is reported by the statement of that round trip.
    // Outside a transaction a command would share the round trip's implicit one (and
    // its failure): run it with command().
    void defer(std::string command);
    // A statement prepared on the server: its name and the description of its columns.
    struct Prepared {
        std::string name;
        const pg_result* description; // owned by the connection
    };
    // Null when `text` is not prepared with these parameter types (0: the server's choice).
    std::optional<Prepared> findPrepared(const std::string& text, const std::vector<Oid>& types) const;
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
    // statement, prepared now or before. Inside a transaction a preparation that may be
    // refused (it has parameters) is guarded by a savepoint, so a refusal leaves the
    // transaction usable; `runsAsOne` wraps the runs in a savepoint of their own, all or
    // none (outside a transaction the round trip is one transaction anyway). When a
    // preparation is refused, nothing runs, the connection is idle again and the server's
    // error is thrown. Otherwise the runs' results follow, in order: nextResult() reads
    // one result at a time (null after each run), and endPipeline() closes the round trip.
    std::vector<Prepared> sendTogether(const std::vector<Preparation>& statements, const std::vector<Run>& runs,
                                       bool runsAsOne, const std::string& shownText);
    pg_result* nextResult();
    void endPipeline();
    // Texts whose parameter types the server cannot tell from the text alone: they are
    // prepared with the types of the values bound.
    bool typesFromValues(const std::string& text) const { return typesFromValues_.count(text) != 0; }
    void setTypesFromValues(const std::string& text) { typesFromValues_.insert(text); }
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

    OwnedResult exec(const std::string& text, const std::string& shownText);
    static std::string preparedKey(const std::string& text, const std::vector<Oid>& types);
    [[noreturn]] void failAfterPipeline(OwnedResult error, bool guarded, const std::string& shownText);
    void setUpSessionAndLoadTypes();

    pg_conn* conn_;
    PgResult* streaming_ = nullptr;
    bool transactionBeforeStreaming_ = false;
    std::string implicitTransaction_;
    std::map<std::string, std::pair<std::string, OwnedResult>> prepared_; // by text and types
    std::set<std::string> typesFromValues_;
    std::vector<std::string> deferred_;
    bool beginDeferred_ = false;
    unsigned long long statementsNamed_ = 0;
    std::unordered_map<Oid, Oid> domains_;
    std::vector<Oid> textTypes_;
};

} // namespace sql
