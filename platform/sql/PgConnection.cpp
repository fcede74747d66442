#include "platform/sql/PgConnection.h"

#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/PgResult.h"
#include "platform/sql/Quoting.h"
#include "platform/sql/TranslationTarget.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace sql {

namespace {

std::string lowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// libpq ends its own messages with a newline.
std::string trimmed(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

bool sendCommand(pg_conn* conn, const std::string& text)
{
    return PQsendQueryParams(conn, text.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
}

bool startsWith(const std::string& text, const char* word) { return upperAscii(text).rfind(word, 0) == 0; }

// Commands that change nothing of the database when they run twice.
bool commandRunsAgain(const std::string& text)
{
    return text == "BEGIN" || startsWith(text, "SET ");
}

Error saveNotCompleted(const std::string& reason, const std::string& statement, const std::string& code)
{
    return Error(std::string(kSaveNotCompletedText) + (reason.empty() ? "" : " (" + reason + ")"), statement, code,
                 ErrorKind::SaveNotCompleted);
}

// Session settings the translation relies on: orafce's functions and DATE before the
// built-in ones, dates written as ISO text, text in UTF-8. No JIT compilation: a wide
// statement (the parameter list's scalar subqueries) costs it about a second before its
// first row, whatever rows the screen then reads.
constexpr const char* kSessionSetup = "SET search_path TO oracle, pg_catalog, \"$user\", public; "
                                      "SET datestyle TO ISO, YMD; SET client_encoding TO 'UTF8'; SET jit TO off";

// Names travel joined by commas, which none of them holds.
template <std::size_t N>
std::string joinedNames(const std::array<std::string, N>& names)
{
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ",") + name;
    return out;
}

// The session's national settings that the dialect's server functions read.
std::string nlsSettings(const Nls& nls)
{
    auto setting = [](const char* name, const std::string& value) {
        return std::string("set_config('dialect.") + name + "', " + singleQuoted(value) + ", false)";
    };
    return "SELECT " + setting("date_format", nls.dateFormat) + ", " + setting("decimal", std::string(1, nls.decimal))
           + ", " + setting("group", std::string(1, nls.group)) + ", " + setting("currency", nls.currency) + ", "
           + setting("month_names", joinedNames(nls.months)) + ", "
           + setting("month_abbreviations", joinedNames(nls.monthAbbreviations)) + ", "
           + setting("day_names", joinedNames(nls.days)) + ", "
           + setting("day_abbreviations", joinedNames(nls.dayAbbreviations));
}

} // namespace

void PgConnection::ResultCloser::operator()(pg_result* r) const { PQclear(r); }

PgConnection::PgConnection(Token, pg_conn* conn, PgReconnect reconnect)
    : Connection(Engine::Postgresql, std::string(), Translator(findRoutine, postgresTarget())), conn_(conn),
      reconnect_(std::move(reconnect))
{
}

PgConnection::~PgConnection() { PQfinish(conn_); }

std::shared_ptr<PgConnection> PgConnection::open(const std::string& conninfo, const std::string& user)
{
    PgReconnect reconnect(conninfo, lowerAscii(user));
    PGconn* conn = reconnect.connectOnce();
    auto connection = std::make_shared<PgConnection>(Token{}, conn, std::move(reconnect));
    connection->setUser([&] {
        std::string name = PQuser(conn);
        return upperAscii(name);
    }());
    // A new session has set nothing of its state yet: there is nothing to read.
    connection->prepareSession();
    return connection;
}

// What every connection of a session starts with, the first and any made again: the
// setups name their commands, and they go out with the session's settings.
void PgConnection::prepareSession()
{
    setupCommands_.clear();
    setupReads_.clear();
    for (const ConnectionSetup& setup : connectionSetups()) setup(*this);
    setUpSessionAndLoadTypes();
}

bool PgConnection::lost() const { return lost_ || PQstatus(conn_) == CONNECTION_BAD; }

// A transaction the caller opened, or a savepoint it set, that has not gone out yet
// goes out on the new connection, after the session is prepared outside it.
void PgConnection::reconnectIfLost()
{
    if (!lost()) return;
    finishStreaming();
    pool_.startSession();
    PGconn* fresh = reconnect_.connectAgain();
    PQfinish(conn_);
    conn_ = fresh;
    lost_ = false;
    std::vector<Deferred> deferred = std::exchange(deferred_, {});
    try {
        prepareSession();
        reconnect_.restore(conn_);
    } catch (...) {
        lost_ = true; // half prepared: made again at the next statement
        deferred_ = std::move(deferred);
        throw;
    }
    deferred_ = std::move(deferred);
}

// The caller's transaction is opened but nothing of it has gone out: its BEGIN waits
// for the next round trip.
bool PgConnection::beginDeferred() const
{
    return std::any_of(deferred_.begin(), deferred_.end(), [](const Deferred& d) { return upperAscii(d.text) == "BEGIN"; });
}

// A server that ended the session while it was idle has said so already. (The first
// read takes its farewell message, the second finds the socket closed.)
bool PgConnection::hasGoneAway()
{
    for (int read = 0; read < 2 && !streaming_ && !lost(); ++read)
        if (!PQconsumeInput(conn_)) lost_ = true;
    return lost();
}

void PgConnection::exchange(bool runsAgain, const std::function<void()>& run)
{
    if (transactionLost_) throw saveNotCompleted({}, {}, {});
    const bool inTransactionBefore = inTransaction();
    const auto noteLoss = [&](bool transactionLost) {
        lost_ = true;
        transactionLost_ = transactionLost;
        if (!transactionLost) return;
        implicitTransaction_.clear();
        deferred_.clear();
    };
    // Seen before anything is sent, the loss leaves nothing in doubt outside a
    // transaction, nor in one of which nothing has gone out yet.
    if (hasGoneAway()) noteLoss(inTransactionBefore && !beginDeferred());
    if (transactionLost_) throw saveNotCompleted(trimmed(PQerrorMessage(conn_)), {}, {});
    reconnectIfLost();
    try {
        run();
        return;
    } catch (const Error& error) {
        if (error.kind() != ErrorKind::Failure || !connectionLost(conn_, error.code())) throw;
        noteLoss(inTransactionBefore);
        if (inTransactionBefore || !runsAgain) throw saveNotCompleted(error.message(), error.statement(), error.code());
    }
    reconnectIfLost();
    run();
}

void PgConnection::captureSessionState()
{
    finishStreaming();
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) return;
    try {
        reconnect_.capture(conn_);
    } catch (const Error&) {
        // A connection lost here is noticed by the next statement.
    }
}

PgConnection::OwnedResult PgConnection::exec(const std::string& text, const std::string& shownText)
{
    if (!settings_.empty()) {
        // Outside a transaction the settings must not share the command's fate.
        const std::string settings = std::exchange(settings_, {});
        if (PQtransactionStatus(conn_) != PQTRANS_IDLE) {
            defer(settings);
        } else {
            OwnedResult set(PQexec(conn_, settings.c_str()));
            if (!set || PQresultStatus(set.get()) != PGRES_TUPLES_OK) failWith(set.get(), settings);
        }
    }
    if (deferredRunsWaiting()) return execAfterDeferredRuns(text, shownText);
    std::string commands;
    for (const Deferred& d : std::exchange(deferred_, {})) commands += d.text + "; ";
    commands += text;
    OwnedResult result(PQexec(conn_, commands.c_str()));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) failWith(result.get(), shownText.empty() ? text : shownText);
    return result;
}

bool PgConnection::deferredRunsWaiting() const
{
    return std::any_of(deferred_.begin(), deferred_.end(), [](const Deferred& d) { return !d.values.empty(); });
}

bool PgConnection::sendDeferred(pg_conn* conn, const Deferred& deferred)
{
    std::vector<const char*> values;
    for (const std::optional<std::string>& value : deferred.values) values.push_back(value ? value->c_str() : nullptr);
    return PQsendQueryParams(conn, deferred.text.c_str(), static_cast<int>(values.size()),
                             deferred.types.empty() ? nullptr : deferred.types.data(),
                             values.empty() ? nullptr : values.data(), nullptr, nullptr, 0)
           == 1;
}

// Runs with values cannot join a command's text: they go before it in one round trip
// (pipeline mode), a command of several statements in a round trip of its own after them.
PgConnection::OwnedResult PgConnection::execAfterDeferredRuns(const std::string& text, const std::string& shownText)
{
    const bool oneStatement = text.find(';') == std::string::npos;
    const std::vector<Deferred> before = std::exchange(deferred_, {});
    if (!PQenterPipelineMode(conn_)) throw Error(trimmed(PQerrorMessage(conn_)), shownText.empty() ? text : shownText);
    bool sent = true;
    for (const Deferred& d : before) sent = sent && sendDeferred(conn_, d);
    if (sent && oneStatement) sent = sendCommand(conn_, text);
    if (!sent || !pipelineSync()) {
        const std::string message = trimmed(PQerrorMessage(conn_));
        endPipeline();
        throw Error(message, shownText.empty() ? text : shownText);
    }
    for (const Deferred& d : before)
        if (OwnedResult r = commandResult(); !succeeded(r)) failAfterPipeline(std::move(r), false, d.shownText);
    OwnedResult result;
    if (oneStatement) {
        result = commandResult();
        if (!succeeded(result)) failAfterPipeline(std::move(result), false, shownText.empty() ? text : shownText);
    }
    endPipeline();
    return oneStatement ? std::move(result) : exec(text, shownText);
}

// Prefers the server's primary message. With no result, or one without that field, the
// connection's own message is used and the SQLSTATE is empty.
void PgConnection::failWith(const pg_result* result, const std::string& shownText) const
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* code = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    throw Error(primary ? primary : trimmed(PQerrorMessage(conn_)), shownText, code ? code : "");
}

void PgConnection::command(const std::string& text, const std::string& shownText)
{
    // The server dropped the transaction with the connection: there is nothing to roll back.
    if (startsWith(text, "ROLLBACK") && (lost() || transactionLost_)) {
        if (text == "ROLLBACK") {
            transactionLost_ = false;
            deferred_.clear();
        }
        return;
    }
    exchange(commandRunsAgain(text), [&] {
        finishStreaming();
        exec(text, shownText);
    });
}

void PgConnection::applyNls(const Nls& nls) { settings_ = nlsSettings(nls); }


void PgConnection::defer(std::string command)
{
    deferred_.push_back({command, {}, {}, command, false});
}

void PgConnection::deferRun(const std::string& text, const std::vector<Oid>& types,
                            const std::vector<const char*>& values, const std::string& shownText)
{
    Deferred run{text, types, {}, shownText, true};
    for (const char* value : values) run.values.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    deferred_.push_back(std::move(run));
}

// In one round trip with the session's settings, its national settings and the
// setups' commands and reads (also on a connection made again): the results with rows
// are the national settings', the setups' reads in order, then the types'.
void PgConnection::setUpSessionAndLoadTypes()
{
    settings_.clear(); // they are part of it
    std::string setup = std::string(kSessionSetup) + "; " + nlsSettings(nls()) + "; ";
    for (const std::string& commands : setupCommands_) setup += commands + "; ";
    for (const auto& read : setupReads_) setup += read.first + "; ";
    setup += "SELECT oid, typbasetype, typcategory FROM pg_type WHERE typtype IN ('b', 'd') AND oid >= 16384";
    std::vector<OwnedResult> withRows;
    exchange(true, [&] {
        finishStreaming();
        withRows = execAll(setup);
    });
    if (withRows.size() != setupReads_.size() + 2) throw Error("the session's setup did not answer whole", setup);
    for (std::size_t i = 0; i < setupReads_.size(); ++i) {
        const pg_result* read = withRows[i + 1].get();
        const bool value = PQntuples(read) > 0 && PQnfields(read) > 0 && !PQgetisnull(read, 0, 0);
        setupReads_[i].second = value ? std::optional<std::string>(PQgetvalue(read, 0, 0)) : std::nullopt;
    }
    const pg_result* types = withRows.back().get();
    domains_.clear();
    textTypes_.clear();
    for (int r = 0; r < PQntuples(types); ++r) {
        const Oid oid = static_cast<Oid>(std::stoul(PQgetvalue(types, r, 0)));
        const Oid base = static_cast<Oid>(std::stoul(PQgetvalue(types, r, 1)));
        if (base != 0) domains_[oid] = base;
        else if (PQgetvalue(types, r, 2)[0] == 'S') textTypes_.push_back(oid);
    }
}

const std::optional<std::string>& PgConnection::setupAnswer(const std::string& query) const
{
    for (const auto& read : setupReads_)
        if (read.first == query) return read.second;
    throw Error("not read when the session was set up", query);
}

// A script of statements without parameters in one message; its results with rows.
std::vector<PgConnection::OwnedResult> PgConnection::execAll(const std::string& script)
{
    if (!PQsendQuery(conn_, script.c_str())) throw Error(trimmed(PQerrorMessage(conn_)), script);
    std::vector<OwnedResult> withRows;
    OwnedResult failed;
    while (pg_result* r = PQgetResult(conn_)) {
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_TUPLES_OK) withRows.emplace_back(r);
        else if (status == PGRES_COMMAND_OK) PQclear(r);
        else if (!failed) failed.reset(r);
        else PQclear(r);
    }
    if (failed || PQstatus(conn_) == CONNECTION_BAD) failWith(failed.get(), script);
    return withRows;
}

// A domain may be built on another domain, so the chain is followed until a type that is not one.
// Other types come back unchanged.
PgConnection::Oid PgConnection::baseType(Oid type) const
{
    for (auto it = domains_.find(type); it != domains_.end(); it = domains_.find(type)) type = it->second;
    return type;
}

bool PgConnection::isTextType(Oid type) const
{
    return std::find(textTypes_.begin(), textTypes_.end(), type) != textTypes_.end();
}

std::unique_ptr<Result> PgConnection::newResult(const std::string& oracleText,
                                                std::shared_ptr<const Translation> translation)
{
    // The result shares ownership, so the connection stays open as long as the result holds it.
    auto self = std::static_pointer_cast<PgConnection>(shared_from_this());
    return std::make_unique<PgResult>(std::move(self), oracleText, std::move(translation));
}

// Every statement a result of this connection (a Statement keeps its connection).
void PgConnection::startResults(const std::vector<Result*>& results)
{
    std::vector<PgResult*> queries;
    for (Result* result : results) queries.push_back(static_cast<PgResult*>(result));
    PgResult::startTogether(*this, queries);
}

std::string PgConnection::preparedKey(const std::string& text, const std::vector<Oid>& types)
{
    std::string key = text;
    for (Oid type : types) key += "\x1f" + std::to_string(type);
    return key;
}

std::shared_ptr<const ServerStatement> PgConnection::findPrepared(const std::string& text,
                                                                  const std::vector<Oid>& types)
{
    return pool_.find(preparedKey(text, types));
}

namespace {

constexpr const char* kPrepareSavepoint = "zelta_prepare";
constexpr const char* kRunsSavepoint = "zelta_runs";

} // namespace

// Outside a transaction the settings get a Sync of their own, so that a failure later
// in the round trip does not take them back; inside one they belong to it, as any
// other setting the caller changes there. (They cannot well be refused: a refusal is
// reported, and what follows their Sync has run.)
bool PgConnection::sendSettings()
{
    settingsSent_ = settings_.empty() ? SettingsSent::No
                    : PQtransactionStatus(conn_) == PQTRANS_IDLE ? SettingsSent::OwnSync
                                                                 : SettingsSent::InTransaction;
    if (settingsSent_ == SettingsSent::No) return true;
    return sendCommand(conn_, settings_) && (settingsSent_ == SettingsSent::InTransaction || pipelineSync());
}

void PgConnection::readSettings()
{
    const SettingsSent sent = std::exchange(settingsSent_, SettingsSent::No);
    if (sent == SettingsSent::No) return;
    if (OwnedResult r = commandResult(); !succeeded(r)) failAfterPipeline(std::move(r), false, settings_);
    if (sent == SettingsSent::OwnSync) {
        OwnedResult sync(PQgetResult(conn_));
        if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC) failAfterPipeline(std::move(sync), false, settings_);
        --syncsPending_;
    }
    settings_.clear();
}

bool PgConnection::pipelineSync()
{
    if (!PQpipelineSync(conn_)) return false;
    ++syncsPending_;
    return true;
}

// The order of the round trip: the deferred commands, the releases of statements the
// pool let go, [SAVEPOINT] Parse and Describe of each new statement [RELEASE],
// [SAVEPOINT] the runs [RELEASE], Sync. What comes before the runs is read here; a
// failed step makes the server skip everything up to the Sync.
std::vector<std::shared_ptr<const ServerStatement>> PgConnection::sendTogether(
    const std::vector<Preparation>& statements, const std::vector<Run>& runs, bool runsAsOne,
    const std::string& shownText)
{
    finishStreaming();
    const bool transactionOpen = PQtransactionStatus(conn_) == PQTRANS_INTRANS || beginDeferred();
    transactionBeforeStreaming_ = inTransaction(); // the status reads "active" until the round trip ends
    std::vector<Deferred> before = std::exchange(deferred_, {});
    for (std::string& release : pool_.takeReleases()) before.push_back({release, {}, {}, release, false});

    // Each statement: prepared before, new (given a name here), or the same text and
    // types as a new one before it in this round trip.
    std::vector<std::shared_ptr<const ServerStatement>> out(statements.size());
    std::vector<std::string> keys, names(statements.size());
    std::vector<std::size_t> newOnes;
    bool guarded = false;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        keys.push_back(preparedKey(*statements[i].text, statements[i].types));
        if ((out[i] = pool_.find(keys[i]))) {
            names[i] = out[i]->name;
            continue;
        }
        const auto same = std::find_if(newOnes.begin(), newOnes.end(), [&](std::size_t j) { return keys[j] == keys[i]; });
        if (same != newOnes.end()) {
            names[i] = names[*same];
            continue;
        }
        names[i] = pool_.newName();
        newOnes.push_back(i);
        // Without parameters a statement cannot be refused for their types.
        guarded = guarded || (transactionOpen && !statements[i].types.empty());
    }
    const bool wrapRuns = runsAsOne && transactionOpen && !runs.empty();
    const bool readSession = std::exchange(sessionReadWanted_, false) && !runs.empty();
    sessionReadTaken_ = false;
    if (!PQenterPipelineMode(conn_)) throw Error(trimmed(PQerrorMessage(conn_)), shownText);
    bool sent = sendSettings();
    for (const Deferred& d : before) sent = sent && sendDeferred(conn_, d);
    sent = sent && (!guarded || sendCommand(conn_, std::string("SAVEPOINT ") + kPrepareSavepoint));
    for (std::size_t i : newOnes) {
        if (!sent) break;
        const std::vector<Oid>& types = statements[i].types;
        sent = PQsendPrepare(conn_, names[i].c_str(), statements[i].text->c_str(), static_cast<int>(types.size()),
                             types.empty() ? nullptr : types.data())
               && PQsendDescribePrepared(conn_, names[i].c_str());
    }
    if (sent && guarded) sent = sendCommand(conn_, std::string("RELEASE SAVEPOINT ") + kPrepareSavepoint);
    if (sent && wrapRuns) sent = sendCommand(conn_, std::string("SAVEPOINT ") + kRunsSavepoint);
    for (const Run& run : runs) {
        if (!sent) break;
        sent = PQsendQueryPrepared(conn_, names[run.statement].c_str(), static_cast<int>(run.values.size()),
                                   run.values.data(), nullptr, nullptr, 0);
    }
    if (sent && wrapRuns) sent = sendCommand(conn_, std::string("RELEASE SAVEPOINT ") + kRunsSavepoint);
    if (sent && readSession) sent = sessionReadSent_ = reconnect_.sendCapture(conn_);
    if (!sent || !pipelineSync()) {
        const std::string message = trimmed(PQerrorMessage(conn_));
        endPipeline();
        throw Error(message, shownText);
    }

    readSettings();
    for (const Deferred& d : before)
        if (OwnedResult r = commandResult(); !succeeded(r)) failAfterPipeline(std::move(r), false, d.shownText);
    if (guarded) {
        if (OwnedResult r = commandResult(); !succeeded(r)) failAfterPipeline(std::move(r), false, shownText);
    }
    for (std::size_t i : newOnes) {
        if (OwnedResult made = commandResult(); !succeeded(made)) failAfterPipeline(std::move(made), guarded, shownText);
        OwnedResult description = commandResult();
        if (!succeeded(description)) failAfterPipeline(std::move(description), guarded, shownText);
        out[i] = pool_.add(keys[i], names[i], description.release());
    }
    for (std::size_t i = 0; i < statements.size(); ++i)
        if (!out[i]) out[i] = pool_.find(keys[i]);
    if (guarded) {
        if (OwnedResult r = commandResult(); !succeeded(r)) failAfterPipeline(std::move(r), true, shownText);
    }
    if (wrapRuns) {
        if (OwnedResult r = commandResult(); !succeeded(r)) failAfterPipeline(std::move(r), false, shownText);
    }
    if (runs.empty()) endPipeline();
    return out;
}

// The rest of the round trip was skipped; a guarded transaction goes back to before it.
void PgConnection::failAfterPipeline(OwnedResult error, bool guarded, const std::string& shownText)
{
    endPipeline();
    if (guarded) {
        try {
            exec(std::string("ROLLBACK TO SAVEPOINT ") + kPrepareSavepoint + "; RELEASE SAVEPOINT " + kPrepareSavepoint,
                 {});
        } catch (const Error&) {
            // The refusal is the error to report.
        }
    }
    failWith(error.get(), shownText);
}

pg_result* PgConnection::nextResult() { return PQgetResult(conn_); }

// The result of one command of the round trip, read to the end of that command.
PgConnection::OwnedResult PgConnection::commandResult()
{
    OwnedResult last;
    while (pg_result* r = PQgetResult(conn_)) last.reset(r);
    return last;
}

// A run that went out with others succeeded; a routine's call gives rows.
bool PgConnection::succeeded(const OwnedResult& r)
{
    const ExecStatusType status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Reads what is left of the round trip up to its Sync, and leaves pipeline mode. Each
// command's results end with a null; two in a row mean nothing is left to read. The
// read of the session's settings, when the round trip carries one, is the only command
// left with rows; after a failed run the server skipped it, and the settings stay.
void PgConnection::endPipeline()
{
    if (PQpipelineStatus(conn_) == PQ_PIPELINE_OFF) return;
    bool afterNull = false;
    for (;;) {
        pg_result* r = PQgetResult(conn_);
        if (!r) {
            if (afterNull || PQstatus(conn_) == CONNECTION_BAD) break;
            afterNull = true;
            continue;
        }
        afterNull = false;
        const ExecStatusType status = PQresultStatus(r);
        if (sessionReadSent_ && status == PGRES_TUPLES_OK) {
            reconnect_.takeCapture(r);
            sessionReadSent_ = false;
            sessionReadTaken_ = true;
        }
        PQclear(r);
        if (status == PGRES_PIPELINE_SYNC && --syncsPending_ <= 0) break;
    }
    syncsPending_ = 0;
    settingsSent_ = SettingsSent::No;
    sessionReadSent_ = false;
    PQexitPipelineMode(conn_);
}

void PgConnection::startStreaming(PgResult* result)
{
    finishStreaming();
    // Read before the query is sent, because while it runs libpq reports only "active" and
    // inTransaction falls back on this value.
    transactionBeforeStreaming_ = inTransaction();
    streaming_ = result;
}

void PgConnection::stopStreaming(PgResult* result)
{
    if (streaming_ != result) return;
    streaming_ = nullptr;
    endPipeline();
}

void PgConnection::finishStreaming()
{
    if (!streaming_) return;
    PgResult* result = streaming_;
    streaming_ = nullptr;
    result->park();
    endPipeline();
}

// Inside a transaction the read ends with it; a cancel there would end the transaction.
void PgConnection::releaseIdleReads()
{
    if (streaming_ && !inTransaction()) finishStreaming();
}

void PgConnection::begin()
{
    finishStreaming();
    defer("BEGIN");
}

void PgConnection::commit()
{
    implicitTransaction_.clear();
    command("COMMIT");
}

void PgConnection::rollback()
{
    implicitTransaction_.clear();
    std::erase_if(deferred_, [](const Deferred& d) { return d.run; }); // rolled back before they ran
    try {
        command("ROLLBACK");
    } catch (const Error& error) {
        // Found lost by the rollback itself, the transaction went with the connection:
        // it is rolled back, and the session connects again at its next statement.
        if (error.kind() != ErrorKind::SaveNotCompleted || !transactionLost_) throw;
        transactionLost_ = false;
        deferred_.clear();
    }
}

bool PgConnection::inTransaction() const
{
    if (transactionLost_) return true;
    // Once the loss is noted, libpq's last word on the transaction is stale: a lost one
    // was the caller's to roll back (transactionLost_), and nothing else lives on.
    if (lost_) return beginDeferred();
    switch (PQtransactionStatus(conn_)) {
    case PQTRANS_INTRANS:
    case PQTRANS_INERROR: return true;
    case PQTRANS_ACTIVE: return transactionBeforeStreaming_; // a query does not change it
    default: return beginDeferred();
    }
}

void PgConnection::createSequence(const std::string& qualifiedName, long long startWith, long long incrementBy)
{
    // PostgreSQL refuses a start below the minimum, which is 1 by default for ascending sequences.
    // The minimum is therefore lowered when needed: a start of 100 gives 1, a start of -5 gives
    // -5.
    command("CREATE SEQUENCE " + postgresTarget().routine(upperAscii(qualifiedName)) + " START WITH "
            + std::to_string(startWith) + " INCREMENT BY " + std::to_string(incrementBy) + " MINVALUE "
            + std::to_string(std::min(startWith, 1LL)));
}

long long PgConnection::nextSequenceValue(const std::string& qualifiedName)
{
    // Written in the Oracle form and left to the translator, like a caller's own statement. The
    // step must come before the column is read.
    Statement next = prepare("SELECT " + qualifiedName + ".NEXTVAL FROM DUAL");
    next.step();
    return std::get<std::int64_t>(next.column(0));
}

long long PgConnection::currentSequenceValue(const std::string& qualifiedName) const
{
    // Preparing needs a non-const connection, so the const is cast away here.
    auto self = std::const_pointer_cast<Connection>(shared_from_this());
    Statement current = self->prepare("SELECT " + qualifiedName + ".CURRVAL FROM DUAL");
    current.step();
    return std::get<std::int64_t>(current.column(0));
}

} // namespace sql
