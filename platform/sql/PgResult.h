#pragma once

#include "platform/sql/Error.h"
#include "platform/sql/Result.h"
#include "platform/sql/StatementPool.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct pg_result;

namespace sql {

class PgConnection;

// One statement on a PostgreSQL server. Named parameters become $1, $2, ... per
// server statement; values travel as text apart from the SQL (a quote in a value
// stays a value). A query's rows arrive one at a time as the cursor moves; the
// parts of a BEGIN ... END block run in order, all or none.
//
// A query part-way through its rows keeps the server computing the rest, and holds
// the connection: no other statement can go out until its rows are read. Parked
// (another statement must go out, or the program waits for its user), a read that may
// run again keeps the rows already on their way and stops the server's work on the
// rest; when the kept rows run out it runs again and goes on after the last row it
// handed over, found again if another session's change moved it (what now stands in
// its place comes next when that row went). Inside a transaction, or for a statement
// that must not run twice, the rest is read into a buffer instead.
class PgResult final : public Result {
public:
    PgResult(std::shared_ptr<PgConnection> connection, std::string text, std::shared_ptr<const Translation> translation);
    ~PgResult() override;

    void bind(std::size_t parameter, const Value& v) override;
    void clearBindings() override;
    bool step() override;
    void start() override;
    void runWithNext() override;
    void reset() override;

    int columnCount() const override;
    std::string columnName(int i) const override;
    std::string columnDeclType(int i) const override;
    ValueView columnView(int i) const override;

    // Called by the connection before another command goes out, and while the program
    // waits for its user.
    void park();
    void bufferRemainingRows();
    // The queries among `results` that have not started go out in one round trip, their
    // rows kept by each; the others start as start() starts them.
    static void startTogether(PgConnection& connection, const std::vector<PgResult*>& results);

private:
    using Oid = unsigned int;
    struct Part {
        std::string text;                    // with $n placeholders
        std::vector<std::size_t> parameters; // $n -> index in the translation's parameter list
        bool typesFromValues = false;        // the server cannot tell the types from the text alone
        std::shared_ptr<const ServerStatement> prepared; // held while this statement may run it
    };
    enum class Phase { Idle, Streaming, Buffered, Parked, Done };
    // Where a parked read stopped: the rows it received and the last of them (as text,
    // null for NULL).
    struct ParkedAt {
        long long rows = 0;
        std::vector<std::optional<std::string>> row;
    };
    enum class Kind { Integer, Number, Float, Boolean, Date, Blob, Text, Other };

    std::vector<Oid> parameterTypes(const Part& part) const;
    std::vector<const char*> valuesOf(const Part& part) const;
    void sendParts(std::size_t first, std::size_t count, bool run);
    void startRun();
    void readColumnKinds();
    bool readRow();
    bool firstRow();
    bool streamedRow();
    [[noreturn]] void failCutOff(const std::string& reason) const;
    void noteLossInBuffer();
    static void failIfAnyLost(const std::vector<PgResult*>& together);
    void runBlock();
    bool blockRunsAsOne() const;
    bool isQuery() const;
    bool deferrable() const;
    void beginSavepointCommand();
    void endSavepointCommand();
    bool nextRow();
    pg_result* takeResult();
    void finishCommand();
    [[noreturn]] void failWith(pg_result* error);
    void discardRest();
    bool mayRunAgain() const;
    bool keepResult(pg_result* r); // true for the command's end
    bool takeArrivedRows(bool& ended);
    void cancelOnServer();
    bool resumedRow();
    bool runAgainAfter(const ParkedAt& at);
    void runAgain();
    bool skipRows(long long rows);
    bool findRow(const std::vector<std::optional<std::string>>& row);
    void clearRow();
    const pg_result* description() const;
    Kind kindOf(Oid type) const;
    ValueView dateView(int i, std::string_view text) const;
    ValueView blobView(int i, std::string_view text) const;
    std::string& scratchFor(int i) const;

    std::shared_ptr<PgConnection> connection_;
    mutable std::vector<Part> parts_; // a part prepares on its first run, or on a description asked before
    std::vector<Value> values_;
    std::vector<std::string> valueTexts_;
    bool sentEarly_ = false; // started, its first step still to come
    std::pair<std::string, std::string> savepoint_; // SAVEPOINT, RELEASE or ROLLBACK and the savepoint's name
    Phase phase_ = Phase::Idle;
    std::vector<Kind> kinds_; // of the columns of the command sent
    pg_result* row_ = nullptr;
    std::deque<pg_result*> buffered_;
    pg_result* bufferedError_ = nullptr; // reached after the buffered rows
    long long rowsReceived_ = 0;         // of the current run, handed over or buffered
    std::optional<ParkedAt> parked_;
    // Why the buffered rows stopped short: the connection went away before the command's end.
    std::optional<std::string> lostWith_;
    bool readsInTransaction_ = false; // the caller's, when the command went out
    std::optional<Error> failedRead_;  // what the read ended with, until it runs again
    mutable std::vector<std::string> scratch_; // per column: a date completed, a blob decoded
};

} // namespace sql
