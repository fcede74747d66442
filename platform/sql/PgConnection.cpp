#include "platform/sql/PgConnection.h"

#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/PgResult.h"
#include "platform/sql/TranslationTarget.h"

#include <libpq-fe.h>

#include <algorithm>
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

// Session settings the translation relies on: orafce's functions and DATE before the
// built-in ones, dates written as ISO text, text in UTF-8.
constexpr const char* kSessionSetup = "SET search_path TO oracle, pg_catalog, \"$user\", public; "
                                      "SET datestyle TO ISO, YMD; SET client_encoding TO 'UTF8'";

} // namespace

void PgConnection::ResultCloser::operator()(pg_result* r) const { PQclear(r); }

PgConnection::PgConnection(Token, pg_conn* conn)
    : Connection(Engine::Postgresql, std::string(), Translator(findRoutine, postgresTarget())), conn_(conn)
{
}

PgConnection::~PgConnection()
{
    prepared_.clear();
    PQfinish(conn_);
}

std::shared_ptr<PgConnection> PgConnection::open(const std::string& conninfo, const std::string& user)
{
    const std::string login = lowerAscii(user);
    const char* keywords[] = {"dbname", user.empty() ? nullptr : "user", nullptr};
    const char* values[] = {conninfo.c_str(), login.c_str(), nullptr};
    PGconn* conn = PQconnectdbParams(keywords, values, 1);
    if (!conn) throw Error("cannot connect to the database server: out of memory");
    if (PQstatus(conn) != CONNECTION_OK) {
        const std::string message = trimmed(PQerrorMessage(conn));
        PQfinish(conn);
        throw Error("cannot connect to the database server: " + message);
    }
    auto connection = std::make_shared<PgConnection>(Token{}, conn);
    connection->setUser([&] {
        std::string name = PQuser(conn);
        return upperAscii(name);
    }());
    connection->setUpSessionAndLoadTypes();
    for (const ConnectionSetup& setup : connectionSetups()) setup(*connection);
    return connection;
}

PgConnection::OwnedResult PgConnection::exec(const std::string& text, const std::string& shownText)
{
    std::string commands;
    for (const std::string& d : deferred_) commands += d + "; ";
    deferred_.clear();
    beginDeferred_ = false;
    commands += text;
    OwnedResult result(PQexec(conn_, commands.c_str()));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) failWith(result.get(), shownText.empty() ? text : shownText);
    return result;
}

void PgConnection::failWith(const pg_result* result, const std::string& shownText) const
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* code = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    throw Error(primary ? primary : trimmed(PQerrorMessage(conn_)), shownText, code ? code : "");
}

void PgConnection::command(const std::string& text, const std::string& shownText)
{
    finishStreaming();
    exec(text, shownText);
}

void PgConnection::defer(std::string command)
{
    if (upperAscii(command) == "BEGIN") beginDeferred_ = true;
    deferred_.push_back(std::move(command));
}

// In one round trip with the session's settings: the types' result is the last one.
void PgConnection::setUpSessionAndLoadTypes()
{
    OwnedResult types = exec(std::string(kSessionSetup)
                                 + "; SELECT oid, typbasetype, typcategory FROM pg_type WHERE typtype IN ('b', 'd') AND oid >= 16384",
                             {});
    for (int r = 0; r < PQntuples(types.get()); ++r) {
        const Oid oid = static_cast<Oid>(std::stoul(PQgetvalue(types.get(), r, 0)));
        const Oid base = static_cast<Oid>(std::stoul(PQgetvalue(types.get(), r, 1)));
        if (base != 0) domains_[oid] = base;
        else if (PQgetvalue(types.get(), r, 2)[0] == 'S') textTypes_.push_back(oid);
    }
}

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

std::optional<PgConnection::Prepared> PgConnection::findPrepared(const std::string& text,
                                                                 const std::vector<Oid>& types) const
{
    const auto it = prepared_.find(preparedKey(text, types));
    if (it == prepared_.end()) return std::nullopt;
    return Prepared{it->second.first, it->second.second.get()};
}

namespace {

constexpr const char* kPrepareSavepoint = "zelta_prepare";
constexpr const char* kRunsSavepoint = "zelta_runs";

bool sendCommand(pg_conn* conn, const std::string& text)
{
    return PQsendQueryParams(conn, text.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
}

} // namespace

// The order of the round trip: [SAVEPOINT] Parse and Describe of each new statement
// [RELEASE], [SAVEPOINT] the runs [RELEASE], Sync. What comes before the runs is read
// here; a failed step makes the server skip everything up to the Sync.
std::vector<PgConnection::Prepared> PgConnection::sendTogether(const std::vector<Preparation>& statements,
                                                              const std::vector<Run>& runs, bool runsAsOne,
                                                              const std::string& shownText)
{
    finishStreaming();
    const bool transactionOpen = PQtransactionStatus(conn_) == PQTRANS_INTRANS || beginDeferred_;
    transactionBeforeStreaming_ = inTransaction(); // the status reads "active" until the round trip ends
    const std::vector<std::string> deferred = std::exchange(deferred_, {});
    beginDeferred_ = false;
    std::vector<std::optional<Prepared>> found;
    std::vector<std::string> newNames(statements.size());
    bool guarded = false;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        found.push_back(findPrepared(*statements[i].text, statements[i].types));
        if (found.back()) continue;
        newNames[i] = "zelta_" + std::to_string(++statementsNamed_);
        // Without parameters a statement cannot be refused for their types.
        guarded = guarded || (transactionOpen && !statements[i].types.empty());
    }
    const bool wrapRuns = runsAsOne && transactionOpen && !runs.empty();
    if (!PQenterPipelineMode(conn_)) throw Error(trimmed(PQerrorMessage(conn_)), shownText);
    bool sent = true;
    for (const std::string& d : deferred) sent = sent && sendCommand(conn_, d);
    sent = sent && (!guarded || sendCommand(conn_, std::string("SAVEPOINT ") + kPrepareSavepoint));
    for (std::size_t i = 0; i < statements.size() && sent; ++i) {
        if (found[i]) continue;
        const std::vector<Oid>& types = statements[i].types;
        sent = PQsendPrepare(conn_, newNames[i].c_str(), statements[i].text->c_str(), static_cast<int>(types.size()),
                             types.empty() ? nullptr : types.data())
               && PQsendDescribePrepared(conn_, newNames[i].c_str());
    }
    if (sent && guarded) sent = sendCommand(conn_, std::string("RELEASE SAVEPOINT ") + kPrepareSavepoint);
    if (sent && wrapRuns) sent = sendCommand(conn_, std::string("SAVEPOINT ") + kRunsSavepoint);
    for (const Run& run : runs) {
        if (!sent) break;
        const std::string& name = found[run.statement] ? found[run.statement]->name : newNames[run.statement];
        sent = PQsendQueryPrepared(conn_, name.c_str(), static_cast<int>(run.values.size()), run.values.data(), nullptr,
                                   nullptr, 0);
    }
    if (sent && wrapRuns) sent = sendCommand(conn_, std::string("RELEASE SAVEPOINT ") + kRunsSavepoint);
    if (!sent || !PQpipelineSync(conn_)) {
        const std::string message = trimmed(PQerrorMessage(conn_));
        endPipeline();
        throw Error(message, shownText);
    }

    // The result of one command of the round trip, read to the end of that command.
    auto commandResult = [this] {
        OwnedResult last;
        while (pg_result* r = PQgetResult(conn_)) last.reset(r);
        return last;
    };
    auto succeeded = [](const OwnedResult& r) { return r && PQresultStatus(r.get()) == PGRES_COMMAND_OK; };
    for (const std::string& d : deferred)
        if (OwnedResult r = commandResult(); !succeeded(r)) failAfterPipeline(std::move(r), false, d);
    if (guarded) {
        if (OwnedResult r = commandResult(); !succeeded(r)) failAfterPipeline(std::move(r), false, shownText);
    }
    std::vector<Prepared> out;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        if (found[i]) {
            out.push_back(*found[i]);
            continue;
        }
        if (OwnedResult made = commandResult(); !succeeded(made)) failAfterPipeline(std::move(made), guarded, shownText);
        OwnedResult description = commandResult();
        if (!succeeded(description)) failAfterPipeline(std::move(description), guarded, shownText);
        pg_result* described = description.get();
        prepared_.emplace(preparedKey(*statements[i].text, statements[i].types),
                          std::make_pair(newNames[i], std::move(description)));
        out.push_back({newNames[i], described});
    }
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

// Reads what is left of the round trip up to its Sync, and leaves pipeline mode. Each
// command's results end with a null; two in a row mean nothing is left to read.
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
        const bool synced = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (synced) break;
    }
    PQexitPipelineMode(conn_);
}

void PgConnection::startStreaming(PgResult* result)
{
    finishStreaming();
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
    result->bufferRemainingRows();
    endPipeline();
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
    command("ROLLBACK");
}

bool PgConnection::inTransaction() const
{
    switch (PQtransactionStatus(conn_)) {
    case PQTRANS_INTRANS:
    case PQTRANS_INERROR: return true;
    case PQTRANS_ACTIVE: return transactionBeforeStreaming_; // a query does not change it
    default: return beginDeferred_;
    }
}

void PgConnection::createSequence(const std::string& qualifiedName, long long startWith, long long incrementBy)
{
    command("CREATE SEQUENCE " + postgresTarget().routine(upperAscii(qualifiedName)) + " START WITH "
            + std::to_string(startWith) + " INCREMENT BY " + std::to_string(incrementBy) + " MINVALUE "
            + std::to_string(std::min(startWith, 1LL)));
}

long long PgConnection::nextSequenceValue(const std::string& qualifiedName)
{
    Statement next = prepare("SELECT " + qualifiedName + ".NEXTVAL FROM DUAL");
    next.step();
    return std::get<std::int64_t>(next.column(0));
}

long long PgConnection::currentSequenceValue(const std::string& qualifiedName) const
{
    auto self = std::const_pointer_cast<Connection>(shared_from_this());
    Statement current = self->prepare("SELECT " + qualifiedName + ".CURRVAL FROM DUAL");
    current.step();
    return std::get<std::int64_t>(current.column(0));
}

} // namespace sql
