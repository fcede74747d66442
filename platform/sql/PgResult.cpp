#include "platform/sql/PgResult.h"

#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/PgConnection.h"
#include "platform/sql/PgReconnect.h"
#include "platform/sql/Translator.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace sql {

namespace {

// Type numbers of the server's catalog (pg_type.oid), fixed for built-in types.
enum BuiltinType : unsigned {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26, kFloat4 = 700,
    kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184,
    kNumeric = 1700,
};

// Server errors that mean only "the types of the parameters are not clear from the
// text": the statement is prepared again with the types of the values bound.
bool isParameterTypeError(const Error& e)
{
    // SQLSTATEs for an indeterminate or ambiguous parameter type, an ambiguous or undefined
    // function and a datatype mismatch. A function that really does not exist also gives 42883;
    // its error then surfaces at the second prepare, with the values' types.
    static const char* const codes[] = {"42P18", "42P08", "42725", "42883", "42804"};
    return std::any_of(std::begin(codes), std::end(codes), [&](const char* c) { return e.code() == c; });
}

std::string numberText(double d)
{
    // Without a precision to_chars writes the shortest text that reads back as the same double,
    // with a point whatever the locale: 0.1 gives "0.1". That text fits in 32 characters.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

std::string byteaText(const Blob& bytes)
{
    // The server's hex input form for bytea: the bytes 10 and 255 become \x0aff.
    static const char digits[] = "0123456789abcdef";
    std::string out = "\\x";
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Expects a hex digit and checks nothing. Setting bit 0x20 folds capitals to small letters, so 'A'
// and 'a' both give 10.
int hexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// The server writes a NUMBER as "12", "12.50" or "1.5e+20"-free decimal text; a whole
// value reads as an integer, as the embedded engine stores it.
ValueView numberView(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    // "12" and "12.00" count as whole and give the integer 12; "12.50" has a 5 after the point and
    // goes on to the double 12.5.
    const bool fractionIsZero = point == std::string_view::npos
        || text.find_first_not_of('0', point + 1) == std::string_view::npos;
    if (fractionIsZero && whole.find_first_not_of("-0123456789") == std::string_view::npos) {
        std::int64_t i = 0;
        // A whole number too large for 64 bits fails here and falls through to a double, which may
        // round it.
        const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), i);
        if (ec == std::errc() && end == whole.data() + whole.size()) return i;
    }
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    return std::strtod(std::string(text).c_str(), nullptr);
}

// The count of a SELECT is no change.
bool writesRows(const pg_result* r)
{
    // The command tag starts with the verb, as in "UPDATE 3"; PQcmdTuples would give a number for
    // "SELECT 3" as well.
    const std::string_view tag = PQcmdStatus(const_cast<pg_result*>(r));
    return tag.starts_with("INSERT") || tag.starts_with("UPDATE") || tag.starts_with("DELETE") || tag.starts_with("MERGE");
}

// The server's answer to a cancel of the command it was running.
bool isCancelled(const pg_result* r)
{
    const char* code = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return PQresultStatus(r) == PGRES_FATAL_ERROR && code && std::strcmp(code, "57014") == 0;
}

std::vector<std::optional<std::string>> rowTexts(const pg_result* r)
{
    std::vector<std::optional<std::string>> texts;
    for (int i = 0; r && i < PQnfields(r); ++i) {
        if (PQgetisnull(r, 0, i)) texts.emplace_back();
        else texts.emplace_back(std::string(PQgetvalue(r, 0, i), static_cast<std::size_t>(PQgetlength(r, 0, i))));
    }
    return texts;
}

// Rows a parked read takes of what has arrived, without waiting, before it cancels the rest.
constexpr int kRowsKeptBeforeCancel = 1000;

// Each :NAME of a server statement becomes $n, numbered in that statement.
struct Numbered {
    std::string text;
    std::vector<std::size_t> parameters;
};

Numbered numbered(const std::string& statement, const std::vector<std::string>& names)
{
    // With names {X, Y}, "a = :x AND b = :Y OR c = :x" becomes "a = $1 AND b = $2 OR c = $1" with
    // parameters {0, 1}: a repeated name reuses its number. Every bind name must occur in `names`,
    // since a missing one would get the index just past the end.
    Numbered out;
    std::vector<std::string> seen;
    for (const Token& token : tokenize(statement)) {
        if (token.kind != TokenKind::Bind) {
            out.text += token.text;
            continue;
        }
        const std::string name = upperAscii(token.text.substr(1));
        auto at = std::find(seen.begin(), seen.end(), name);
        if (at == seen.end()) {
            seen.push_back(name);
            out.parameters.push_back(static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin()));
            // push_back may have moved the elements, so the iterator is taken anew.
            at = seen.end() - 1;
        }
        out.text += "$" + std::to_string(at - seen.begin() + 1);
    }
    return out;
}

// SAVEPOINT / RELEASE [SAVEPOINT] / ROLLBACK TO [SAVEPOINT] and the savepoint's name.
std::pair<std::string, std::string> savepointCommand(const std::string& statement)
{
    // "ROLLBACK TO SAVEPOINT a" gives {"ROLLBACK", "A"}. A plain ROLLBACK, like any statement that
    // is not a savepoint command, gives two empty strings, which the begin and end steps below
    // ignore.
    std::vector<Token> words;
    for (const Token& t : tokenize(statement))
        if (t.kind == TokenKind::Word || t.kind == TokenKind::QuotedName) words.push_back(t);
    if (words.size() < 2) return {};
    std::size_t at = 1;
    std::string kind = upperAscii(words[0].text);
    if (kind == "ROLLBACK" && equalsWord(words[1], "TO")) ++at;
    else if (kind != "SAVEPOINT" && kind != "RELEASE") return {};
    if (kind != "SAVEPOINT" && at < words.size() && equalsWord(words[at], "SAVEPOINT")) ++at;
    if (at >= words.size()) return {};
    return {kind, upperAscii(words[at].text)};
}

} // namespace

PgResult::PgResult(std::shared_ptr<PgConnection> connection, std::string text, std::shared_ptr<const Translation> translation)
    : Result(std::move(text), std::move(translation)), connection_(std::move(connection)),
      values_(this->translation().parameters.size()), valueTexts_(values_.size())
{
    for (const std::string& statement : this->translation().statements) {
        Numbered n = numbered(statement, this->translation().parameters);
        Part part;
        part.text = std::move(n.text);
        part.parameters = std::move(n.parameters);
        part.typesFromValues = connection_->typesFromValues(part.text);
        parts_.push_back(std::move(part));
    }
    if (!this->translation().block) savepoint_ = savepointCommand(this->translation().statements.front());
}

// The connection holds a bare pointer to the result that is streaming, so this one has to withdraw
// before it goes away.
PgResult::~PgResult() { discardRest(); }

// Whole numbers as bigint, other numbers as numeric, everything else as text; or,
// while the server has not refused it, every type left to the server.
std::vector<PgResult::Oid> PgResult::parameterTypes(const Part& part) const
{
    std::vector<Oid> types;
    for (std::size_t p : part.parameters) {
        const Value& v = values_[p];
        types.push_back(!part.typesFromValues                    ? Oid{0}
                        : std::holds_alternative<std::int64_t>(v) ? Oid{kInt8}
                        : std::holds_alternative<double>(v)       ? Oid{kNumeric}
                        : std::holds_alternative<Blob>(v)         ? Oid{kBytea}
                                                                  : Oid{kText});
    }
    return types;
}

std::vector<const char*> PgResult::valuesOf(const Part& part) const
{
    std::vector<const char*> values;
    for (std::size_t p : part.parameters) values.push_back(isNull(values_[p]) ? nullptr : valueTexts_[p].c_str());
    return values;
}

// Sends the parts given (all of a block, or the one of a statement) in one round trip,
// prepared first where they are not yet; with `run`, their runs go too. A text whose
// parameter types the server cannot tell is sent again with the types of the values.
void PgResult::sendParts(std::size_t first, std::size_t count, bool run)
{
    std::vector<PgConnection::Preparation> statements;
    std::vector<PgConnection::Run> runs;
    for (std::size_t i = 0; i < count; ++i) {
        Part& part = parts_[first + i];
        statements.push_back({&part.text, parameterTypes(part)});
        if (run) runs.push_back({i, valuesOf(part)});
    }
    std::vector<std::shared_ptr<const ServerStatement>> made;
    // A statement that sets the session's state has it read in its own round trip.
    if (run && setsSessionState(translation())) connection_->readSessionWithRuns();
    try {
        made = connection_->sendTogether(statements, runs, blockRunsAsOne(), text());
    } catch (const Error& e) {
        bool retry = false;
        for (std::size_t i = 0; i < count; ++i) {
            Part& part = parts_[first + i];
            if (isParameterTypeError(e) && !part.typesFromValues && !part.parameters.empty()) {
                part.typesFromValues = true;
                connection_->setTypesFromValues(part.text);
                retry = true;
            }
        }
        if (!retry) throw;
        sendParts(first, count, run);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) parts_[first + i].prepared = std::move(made[i]);
}

void PgResult::bind(std::size_t parameter, const Value& v)
{
    if (sentEarly_) discardRest(); // it ran with the values bound before
    values_[parameter] = v;
    std::string& out = valueTexts_[parameter];
    if (const auto* i = std::get_if<std::int64_t>(&v)) out = std::to_string(*i);
    else if (const auto* d = std::get_if<double>(&v)) out = numberText(*d);
    else if (const auto* s = std::get_if<std::string>(&v)) out = *s;
    else if (const auto* b = std::get_if<Blob>(&v)) out = byteaText(*b);
    else out.clear();
}

void PgResult::clearBindings()
{
    if (sentEarly_) discardRest();
    values_.assign(values_.size(), Value{});
    valueTexts_.assign(valueTexts_.size(), std::string());
}

// A statement's one part, run with its rows arriving one at a time.
void PgResult::startRun()
{
    setChanges(0);
    beginSavepointCommand();
    readsInTransaction_ = connection_->inTransaction();
    sendParts(0, 1, true);
    connection_->startStreaming(this);
    readColumnKinds();
    PQsetSingleRowMode(connection_->raw());
    phase_ = Phase::Streaming;
}

// Of the statement about to run, from its description.
void PgResult::readColumnKinds()
{
    const pg_result* described = parts_.front().prepared->description;
    kinds_.clear();
    for (int i = 0; i < PQnfields(described); ++i) kinds_.push_back(kindOf(PQftype(described, i)));
}

bool PgResult::step()
{
    if (translation().block) {
        connection_->exchange(false, [&] { runBlock(); });
        return false;
    }
    if (phase_ == Phase::Idle && deferrable()) {
        // Nothing waits for a savepoint's answer: it goes with the next statement.
        setChanges(0);
        beginSavepointCommand();
        connection_->defer(parts_.front().text);
        phase_ = Phase::Done;
        endSavepointCommand();
        return false;
    }
    const bool row = readRow();
    if (!row) {
        endSavepointCommand();
        if (setsSessionState(translation()) && !connection_->takeSessionReadWithRuns())
            connection_->captureSessionState();
    }
    return row;
}

// A read that failed keeps failing until it runs again: stepped on, as a grid asks for
// more rows after the error was shown, it must not end as if its rows were all there.
bool PgResult::readRow()
{
    if (failedRead_) throw *failedRead_;
    try {
        // A parked read may not have handed its first row over yet (it went out early).
        return phase_ == Phase::Parked && buffered_.empty() ? resumedRow()
               : phase_ == Phase::Idle || sentEarly_         ? firstRow()
               : phase_ == Phase::Streaming                 ? streamedRow()
                                                            : nextRow();
    } catch (const Error& error) {
        if (!kinds_.empty()) failedRead_ = error; // a command with columns: a read
        throw;
    }
}

// A read whose connection turns out to be lost runs again on a new one, also when it
// went out before its first step: rows taken in before a loss were never handed over.
bool PgResult::firstRow()
{
    if (sentEarly_ && lostWith_) discardRest();
    bool row = false;
    bool again = false;
    connection_->exchange(runsAgainSafely(translation()), [&] {
        if (std::exchange(again, true)) discardRest();
        if (phase_ == Phase::Idle) startRun();
        sentEarly_ = false;
        row = nextRow();
    });
    return row;
}

// Rows handed over already: a connection lost now ends the read (and any transaction).
bool PgResult::streamedRow()
{
    bool row = false;
    std::optional<std::string> cause;
    try {
        connection_->exchange(false, [&] {
            try {
                row = nextRow();
            } catch (const Error& error) {
                cause = error.message();
                throw;
            }
        });
    } catch (const Error& error) {
        // The exchange takes the loss for a write's; a read outside a transaction wrote nothing
        // (unless the connection holds a transaction lost with it: the caller must hear of that).
        if (error.kind() == ErrorKind::SaveNotCompleted && !readsInTransaction_ && !connection_->inTransaction() && cause)
            failCutOff(*cause);
        throw;
    }
    return row;
}

void PgResult::failCutOff(const std::string& reason) const
{
    throw readCutOff(readsInTransaction_, reason, text());
}

// The embedded engine lets a savepoint open a transaction and its release close it;
// the server wants a transaction around savepoints, so one is opened and closed for them.
bool PgResult::deferrable() const
{
    return (savepoint_.first == "SAVEPOINT" || savepoint_.first == "RELEASE") && parts_.front().parameters.empty();
}

void PgResult::beginSavepointCommand()
{
    if (savepoint_.first == "SAVEPOINT" && !connection_->inTransaction()) {
        connection_->begin();
        connection_->setImplicitTransaction(savepoint_.second);
    }
}

void PgResult::endSavepointCommand()
{
    if (savepoint_.first == "RELEASE" && connection_->implicitTransaction() == savepoint_.second) {
        // Forgotten before the COMMIT, so that a failing one does not leave the name behind.
        connection_->setImplicitTransaction({});
        connection_->command("COMMIT");
    }
}

// Waits for the server if need be. The caller owns the result; null means that the command is
// over.
pg_result* PgResult::takeResult() { return PQgetResult(connection_->raw()); }

// After the last result of a command: nothing more will come for this one.
void PgResult::finishCommand()
{
    while (pg_result* rest = takeResult()) PQclear(rest);
    // The loop above had to reach null first, as the connection can take no other command before
    // that.
    connection_->stopStreaming(this);
    phase_ = Phase::Done;
}

bool PgResult::nextRow()
{
    clearRow();
    if (phase_ == Phase::Buffered || phase_ == Phase::Parked) {
        if (!buffered_.empty()) {
            row_ = buffered_.front();
            buffered_.pop_front();
            return true;
        }
        if (phase_ == Phase::Parked) return false; // step() runs it again
        phase_ = Phase::Done;
        if (lostWith_) failCutOff(*lostWith_);
        if (pg_result* error = std::exchange(bufferedError_, nullptr)) failWith(error);
        return false;
    }
    if (phase_ != Phase::Streaming) return false;
    pg_result* r = takeResult();
    if (!r) { // the results stopped before the command's end
        finishCommand();
        throw resultsLost(lossReason(connection_->raw(), nullptr), text());
    }
    switch (PQresultStatus(r)) {
    case PGRES_SINGLE_TUPLE:
        row_ = r;
        ++rowsReceived_;
        return true;
    case PGRES_TUPLES_OK:
    case PGRES_COMMAND_OK:
        if (writesRows(r)) addChanges(std::atoll(PQcmdTuples(r)));
        PQclear(r);
        finishCommand();
        return false;
    default:
        finishCommand();
        failWith(r);
    }
}

void PgResult::failWith(pg_result* error)
{
    // Frees the result while the exception leaves, after the connection has read the error from
    // it.
    struct Clear {
        pg_result* r;
        ~Clear() { PQclear(r); }
    } clear{error};
    connection_->failWith(error, text());
}

void PgResult::bufferRemainingRows()
{
    bool ended = false;
    while (pg_result* r = takeResult()) ended = keepResult(r) || ended;
    phase_ = Phase::Buffered;
    if (!ended) noteLossInBuffer();
}

// True for the command's end.
bool PgResult::keepResult(pg_result* r)
{
    const ExecStatusType status = PQresultStatus(r);
    const bool end = status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
    if (status == PGRES_SINGLE_TUPLE) {
        buffered_.push_back(r);
        ++rowsReceived_;
    } else if (end || bufferedError_) {
        PQclear(r);
    } else {
        bufferedError_ = r;
    }
    return end;
}

// Rows that stop without the command's end, or with an error that came with the loss
// of the connection, are not all the rows: the read must not end as if they were.
void PgResult::noteLossInBuffer()
{
    const char* code = bufferedError_ ? PQresultErrorField(bufferedError_, PG_DIAG_SQLSTATE) : nullptr;
    if (!bufferedError_ || connectionLost(connection_->raw(), code ? code : ""))
        lostWith_ = lossReason(connection_->raw(), bufferedError_);
}

bool PgResult::mayRunAgain() const
{
    return isQuery() && runsAgainSafely(translation()) && !setsSessionState(translation())
           && !drawsSequenceValues(translation());
}

// The connection stopped streaming it already. A cancel inside a transaction would
// end the transaction, and a statement that must not run twice cannot come back: those
// read their rest.
void PgResult::park()
{
    if (phase_ != Phase::Streaming) return;
    if (connection_->inTransaction() || !mayRunAgain()) {
        bufferRemainingRows();
        return;
    }
    phase_ = Phase::Buffered;
    bool ended = false;
    if (takeArrivedRows(ended)) { // it ended on its own, or with the connection
        if (!ended) noteLossInBuffer();
        return;
    }
    cancelOnServer();
    bool cancelled = false;
    while (pg_result* r = takeResult()) {
        if (isCancelled(r)) {
            cancelled = true;
            PQclear(r);
        } else {
            ended = keepResult(r) || ended;
        }
    }
    if (!cancelled) {
        if (!ended) noteLossInBuffer();
        return;
    }
    parked_ = ParkedAt{rowsReceived_, rowTexts(buffered_.empty() ? row_ : buffered_.back())};
    phase_ = Phase::Parked;
}

// Without waiting for the server, and at most a bounded number of rows: true when the
// query's results have all arrived (`ended` when with the command's end).
bool PgResult::takeArrivedRows(bool& ended)
{
    pg_conn* conn = connection_->raw();
    for (int read = 0; read < kRowsKeptBeforeCancel && PQconsumeInput(conn) && !PQisBusy(conn); ++read) {
        pg_result* r = takeResult();
        if (!r) return true;
        ended = keepResult(r) || ended;
    }
    return false;
}

// A cancel costs the server a connection of its own; its answer is the command's error.
void PgResult::cancelOnServer()
{
    if (PGcancel* cancel = PQgetCancel(connection_->raw())) {
        char ignored[256];
        PQcancel(cancel, ignored, sizeof ignored);
        PQfreeCancel(cancel);
    }
}

// The kept rows of a parked read ran out. Run again on a connection made again too,
// as the first run would.
bool PgResult::resumedRow()
{
    const ParkedAt at = *parked_;
    bool row = false;
    connection_->exchange(true, [&] {
        discardRest(); // what a lost connection left of an attempt
        row = runAgainAfter(at);
    });
    return row;
}

// Most often nothing changed meanwhile and the row is where it was.
bool PgResult::runAgainAfter(const ParkedAt& at)
{
    runAgain();
    if (at.rows == 0) return nextRow();
    if (skipRows(at.rows - 1) && nextRow() && rowTexts(row_) == at.row) return nextRow();
    runAgain();
    if (findRow(at.row)) return nextRow();
    runAgain(); // it changed or went: what now stands in its place comes next
    return skipRows(at.rows - 1) && nextRow();
}

void PgResult::runAgain()
{
    discardRest();
    startRun();
}

bool PgResult::skipRows(long long rows)
{
    for (long long i = 0; i < rows; ++i)
        if (!nextRow()) return false;
    return true;
}

bool PgResult::findRow(const std::vector<std::optional<std::string>>& row)
{
    while (nextRow())
        if (rowTexts(row_) == row) return true;
    return false;
}

// Rows still on their way are not wanted. A short rest is read and dropped; a long
// one is cancelled outside a transaction (a cancelled command inside one would
// abort it), as a cancel costs the server a connection of its own.
void PgResult::discardRest()
{
    constexpr int kRowsDroppedBeforeCancel = 100;
    clearRow();
    sentEarly_ = false;
    if (phase_ == Phase::Streaming) {
        int read = 0;
        pg_result* r = nullptr;
        while ((r = takeResult()) && PQresultStatus(r) == PGRES_SINGLE_TUPLE && ++read < kRowsDroppedBeforeCancel) PQclear(r);
        const bool ended = !r;
        const bool more = r && PQresultStatus(r) == PGRES_SINGLE_TUPLE;
        PQclear(r);
        if (more && !connection_->inTransaction()) cancelOnServer();
        if (ended) connection_->stopStreaming(this);
        else finishCommand();
    }
    for (pg_result* r : buffered_) PQclear(r);
    buffered_.clear();
    PQclear(std::exchange(bufferedError_, nullptr));
    rowsReceived_ = 0;
    parked_.reset();
    lostWith_.reset();
    failedRead_.reset();
    phase_ = Phase::Idle;
}

void PgResult::reset() { discardRest(); }

void PgResult::clearRow()
{
    PQclear(row_);
    row_ = nullptr;
}

// All parts or none, in one round trip: inside the caller's transaction the runs
// are wrapped in a savepoint; outside one, the round trip is a transaction of its own.
void PgResult::runBlock()
{
    discardRest();
    setChanges(0);
    sendParts(0, parts_.size(), true);
    pg_result* error = nullptr;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        while (pg_result* r = connection_->nextResult()) {
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
                if (writesRows(r)) addChanges(std::atoll(PQcmdTuples(r)));
                PQclear(r);
            } else if (!error && status != PGRES_PIPELINE_ABORTED) error = r;
            else PQclear(r);
        }
    }
    connection_->endPipeline();
    if (!error) return;
    if (blockRunsAsOne() && connection_->inTransaction()) {
        try {
            connection_->command("ROLLBACK TO SAVEPOINT zelta_runs; RELEASE SAVEPOINT zelta_runs");
        } catch (const Error&) {
            // The block's own error is the one to report.
        }
    }
    failWith(error);
}

// A block of one statement is all or nothing by itself: no savepoint around it.
bool PgResult::blockRunsAsOne() const { return translation().block && parts_.size() > 1; }

// Each part goes out, unprepared, first in the next round trip; a part that fails there
// fails that round trip's statement and leaves the transaction to be rolled back, so a
// block needs no savepoint of its own.
void PgResult::runWithNext()
{
    const bool deferrableRun = connection_->inTransaction() && savepoint_.first.empty()
                               && (translation().block || !isQuery()) && !setsSessionState(translation());
    if (!deferrableRun) {
        step();
        return;
    }
    discardRest();
    setChanges(0);
    for (const Part& part : parts_) connection_->deferRun(part.text, parameterTypes(part), valuesOf(part), text());
    phase_ = Phase::Done;
}

// Without a round trip when the connection prepared the text before.
const pg_result* PgResult::description() const
{
    if (translation().block) return nullptr;
    Part& part = parts_.front();
    if (phase_ != Phase::Idle && part.prepared) return part.prepared->description; // that of the run under way
    if (auto found = connection_->findPrepared(part.text, parameterTypes(part))) part.prepared = std::move(found);
    else connection_->exchange(true, [&] { const_cast<PgResult&>(*this).sendParts(0, 1, false); });
    return part.prepared->description;
}

// A query goes out at once, so its description and first rows come in one round trip.
void PgResult::start()
{
    if (translation().block || phase_ != Phase::Idle || !isQuery()) return;
    connection_->exchange(runsAgainSafely(translation()), [&] {
        discardRest();
        startRun();
    });
    sentEarly_ = true;
}

void PgResult::startTogether(PgConnection& connection, const std::vector<PgResult*>& results)
{
    std::vector<PgResult*> together;
    bool runsAgain = true;
    for (PgResult* r : results) {
        if (r->phase_ != Phase::Idle || r->translation().block || !r->isQuery()) continue;
        together.push_back(r);
        runsAgain = runsAgain && runsAgainSafely(r->translation());
    }
    if (together.size() < 2) {
        for (PgResult* r : results) r->start();
        return;
    }
    bool sentOneByOne = false;
    connection.exchange(runsAgain, [&] {
        for (PgResult* r : together) r->discardRest(); // what a lost connection left
        std::vector<PgConnection::Preparation> statements;
        std::vector<PgConnection::Run> runs;
        for (std::size_t i = 0; i < together.size(); ++i) {
            const Part& part = together[i]->parts_.front();
            statements.push_back({&part.text, together[i]->parameterTypes(part)});
            runs.push_back({i, together[i]->valuesOf(part)});
        }
        std::vector<std::shared_ptr<const ServerStatement>> made;
        if (std::any_of(together.begin(), together.end(), [](PgResult* r) { return setsSessionState(r->translation()); }))
            connection.readSessionWithRuns();
        try {
            made = connection.sendTogether(statements, runs, false, together.front()->text());
        } catch (const Error& e) {
            // A text whose parameter types the server cannot tell: each on its own, as ever.
            if (!isParameterTypeError(e)) throw;
            sentOneByOne = true;
            return;
        }
        // The rows of the last come last: it streams as it would alone (a list opened
        // with the reads before it shows its first rows without waiting for the rest).
        const bool inTransaction = connection.inTransaction();
        for (std::size_t i = 0; i < together.size(); ++i) {
            PgResult& r = *together[i];
            Part& part = r.parts_.front();
            part.prepared = std::move(made[i]);
            r.setChanges(0);
            r.readsInTransaction_ = inTransaction;
            r.readColumnKinds();
            PQsetSingleRowMode(connection.raw());
            r.sentEarly_ = true;
            if (i + 1 < together.size()) {
                r.bufferRemainingRows();
            } else {
                r.phase_ = Phase::Streaming;
                connection.startStreaming(&r);
            }
        }
        // Lost part-way, the round trip left errors of the connection in the queries'
        // results: it is lost as a whole, as one statement's would be.
        if (PQstatus(connection.raw()) == CONNECTION_BAD) {
            connection.stopStreaming(together.back());
            throw Error(PQerrorMessage(connection.raw()), together.front()->text());
        }
        failIfAnyLost(together); // those read whole; the last finds its own loss as it streams
    });
    // After a failed query the server skipped the rest: those run again on their own.
    if (!sentOneByOne) {
        bool failed = false;
        for (PgResult* r : together) {
            if (failed && r == together.back()) r->discardRest();
            failed = failed || r->bufferedError_;
            if (r->bufferedError_ && PQresultStatus(r->bufferedError_) == PGRES_PIPELINE_ABORTED) r->discardRest();
        }
    }
    for (PgResult* r : results) r->start();
}

// Nothing of a round trip cut off by a loss was handed over: the exchange runs it again.
void PgResult::failIfAnyLost(const std::vector<PgResult*>& together)
{
    for (const PgResult* r : together)
        if (r->lostWith_) throw resultsLost(*r->lostWith_, r->text());
}

bool PgResult::isQuery() const
{
    for (const Token& t : tokenize(translation().statements.front()))
        if (t.kind == TokenKind::Word) return equalsWord(t, "SELECT") || equalsWord(t, "WITH");
    return false;
}

int PgResult::columnCount() const
{
    const pg_result* d = description();
    return d ? PQnfields(d) : 0;
}

// Unquoted names come back from the server in small letters; the original engine
// gives them in capitals, and a quoted name ("Código") as written.
std::string PgResult::columnName(int i) const
{
    checkColumn(i);
    std::string name = PQfname(description(), i);
    const bool hasCapitals = std::any_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); });
    return hasCapitals ? name : upperAscii(name);
}

PgResult::Kind PgResult::kindOf(Oid type) const
{
    // The base type makes a domain such as orafce's DATE count as the timestamp beneath it. The
    // default branch asks about the declared type; what is neither known nor text becomes Other,
    // which columnView still returns as text.
    switch (connection_->baseType(type)) {
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return Kind::Integer;
    case kNumeric: return Kind::Number;
    case kFloat4:
    case kFloat8: return Kind::Float;
    case kBool: return Kind::Boolean;
    case kDate:
    case kTimestamp:
    case kTimestampTz: return Kind::Date;
    case kBytea: return Kind::Blob;
    case kText:
    case kBpchar:
    case kVarchar: return Kind::Text;
    default: return connection_->isTextType(type) ? Kind::Text : Kind::Other;
    }
}

std::string PgResult::columnDeclType(int i) const
{
    checkColumn(i);
    const pg_result* d = description();
    switch (kindOf(PQftype(d, i))) {
    case Kind::Integer: return "INTEGER";
    case Kind::Number: {
        const int modifier = PQfmod(d, i);
        if (modifier < 4) return "NUMBER";
        // The modifier is precision * 65536 + scale + 4. NUMBER(10,2) arrives as 655366: less 4
        // that is 655362, whose upper half is 10 and lower half 2. An undeclared precision gives
        // -1 and was handled above.
        const int precision = ((modifier - 4) >> 16) & 0xffff, scale = (modifier - 4) & 0xffff;
        return "NUMBER(" + std::to_string(precision) + "," + std::to_string(scale) + ")";
    }
    case Kind::Float: return "FLOAT";
    case Kind::Boolean: return "BOOLEAN";
    case Kind::Date: return "DATE";
    case Kind::Blob: return "BLOB";
    case Kind::Text: {
        const int modifier = PQfmod(d, i); // the length plus 4, when declared
        return modifier > 4 ? "VARCHAR2(" + std::to_string(modifier - 4) + ")" : "VARCHAR2";
    }
    case Kind::Other: return "";
    }
    return "";
}

ValueView PgResult::columnView(int i) const
{
    if (!row_ || i < 0 || i >= PQnfields(row_)) {
        checkColumn(i);
        return {};
    }
    if (PQgetisnull(row_, 0, i)) return {};
    const char* value = PQgetvalue(row_, 0, i);
    const std::string_view text(value, static_cast<std::size_t>(PQgetlength(row_, 0, i)));
    // An empty text reads as null, as in Oracle. An empty bytea arrives as "\x" and so still gives
    // an empty blob.
    if (text.empty()) return {};
    switch (kinds_[static_cast<std::size_t>(i)]) {
    // strtoll and strtod can read `value` directly because libpq ends each field with a zero byte.
    case Kind::Integer: return static_cast<std::int64_t>(std::strtoll(value, nullptr, 10));
    case Kind::Number: return numberView(text);
    case Kind::Float: return std::strtod(value, nullptr);
    case Kind::Boolean: return std::int64_t{text == "t" ? 1 : 0};
    case Kind::Date: return dateView(i, text);
    case Kind::Blob: return blobView(i, text);
    default: return text;
    }
}

// Dates as the embedded engine gives them: "YYYY-MM-DD HH:MM:SS".
ValueView PgResult::dateView(int i, std::string_view text) const
{
    constexpr std::size_t kDateOnly = 10, kDateTime = 19;
    // "2024-03-05 14:07:09.25+02" is cut to its first 19 characters, dropping the fraction and the
    // offset without converting. A bare "2024-03-05" has 10 and gets midnight appended in the
    // scratch text.
    if (text.size() > kDateOnly) return text.substr(0, kDateTime);
    std::string& scratch = scratchFor(i);
    scratch.assign(text).append(" 00:00:00");
    return std::string_view(scratch);
}

ValueView PgResult::blobView(int i, std::string_view text) const
{
    std::string& scratch = scratchFor(i);
    scratch.clear();
    // Starts after the "\x" and takes two digits per byte: "\x0aff" gives 0 * 16 + 10 = 10 and 15
    // * 16 + 15 = 255. This relies on the server's hex output for bytea.
    for (std::size_t at = 2; at + 1 < text.size(); at += 2)
        scratch += static_cast<char>(hexValue(text[at]) * 16 + hexValue(text[at + 1]));
    return std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(scratch.data()), scratch.size());
}

std::string& PgResult::scratchFor(int i) const
{
    // Grows on demand, so column 3 makes four entries. The next date or blob read from the same
    // column overwrites its entry.
    if (scratch_.size() <= static_cast<std::size_t>(i)) scratch_.resize(static_cast<std::size_t>(i) + 1);
    return scratch_[static_cast<std::size_t>(i)];
}

} // namespace sql
