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
// built-in ones, dates written as ISO text, text in UTF-8.
constexpr const char* kSessionSetup = "SET search_path TO oracle, pg_catalog, \"$user\", public; "
                                      "SET datestyle TO ISO, YMD; SET client_encoding TO 'UTF8'";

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
    connection->prepareSession();
    connection->captureSessionState();
    return connection;
}

// What every connection of a session starts with, the first and any made again.
void PgConnection::prepareSession()
{
    command(kSessionSetup);
    loadTypes();
    for (const ConnectionSetup& setup : connectionSetups()) setup(*this);
}

bool PgConnection::lost() const { return lost_ || PQstatus(conn_) == CONNECTION_BAD; }

void PgConnection::reconnectIfLost()
{
    if (!lost()) return;
    finishStreaming();
    implicitTransaction_.clear();
    pool_.startSession();
    PGconn* fresh = reconnect_.connectAgain();
    PQfinish(conn_);
    conn_ = fresh;
    lost_ = false;
    try {
        prepareSession();
        reconnect_.restore(conn_);
    } catch (...) {
        lost_ = true; // half prepared: made again at the next statement
        throw;
    }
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
    const auto noteLoss = [&] {
        lost_ = true;
        implicitTransaction_.clear();
        transactionLost_ = inTransactionBefore;
    };
    // Seen before anything is sent, the loss leaves nothing in doubt outside a transaction.
    if (hasGoneAway()) noteLoss();
    if (transactionLost_) throw saveNotCompleted(trimmed(PQerrorMessage(conn_)), {}, {});
    reconnectIfLost();
    try {
        run();
        return;
    } catch (const Error& error) {
        if (error.kind() != ErrorKind::Failure || !connectionLost(conn_, error.code())) throw;
        noteLoss();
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

PgConnection::OwnedResult PgConnection::exec(const std::string& text, const std::string& shownText) const
{
    OwnedResult result(PQexec(conn_, text.c_str()));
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
    // The server dropped the transaction with the connection: there is nothing to roll back.
    if (startsWith(text, "ROLLBACK") && (lost() || transactionLost_)) {
        if (text == "ROLLBACK") transactionLost_ = false;
        return;
    }
    exchange(commandRunsAgain(text), [&] {
        finishStreaming();
        exec(text, shownText);
    });
}

void PgConnection::loadTypes()
{
    domains_.clear();
    textTypes_.clear();
    OwnedResult types = exec("SELECT oid, typbasetype, typcategory FROM pg_type WHERE typtype IN ('b', 'd') AND oid >= 16384",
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

std::shared_ptr<const ServerStatement> PgConnection::prepared(const std::string& text, const std::vector<Oid>& types,
                                                              const std::string& shownText)
{
    std::string key = text;
    for (Oid type : types) key += "\x1f" + std::to_string(type);
    std::shared_ptr<const ServerStatement> made;
    exchange(true, [&] {
        if (!(made = pool_.find(key))) made = prepareNew(key, text, types, shownText);
    });
    return made;
}

std::shared_ptr<const ServerStatement> PgConnection::prepareNew(const std::string& key, const std::string& text,
                                                                const std::vector<Oid>& types,
                                                                const std::string& shownText)
{
    finishStreaming();
    if (const std::string releases = pool_.takeReleases(); !releases.empty()) exec(releases, {});
    // A refused text must not abort the caller's transaction: the result may prepare it
    // again with the types of its values.
    const bool guarded = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
    if (guarded) exec("SAVEPOINT zelta_prepare", {});
    const std::string name = pool_.newName();
    OwnedResult made(PQprepare(conn_, name.c_str(), text.c_str(), static_cast<int>(types.size()),
                               types.empty() ? nullptr : types.data()));
    if (!made || PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
        if (guarded) exec("ROLLBACK TO SAVEPOINT zelta_prepare; RELEASE SAVEPOINT zelta_prepare", {});
        failWith(made.get(), shownText);
    }
    if (guarded) exec("RELEASE SAVEPOINT zelta_prepare", {});
    OwnedResult description(PQdescribePrepared(conn_, name.c_str()));
    if (!description || PQresultStatus(description.get()) != PGRES_COMMAND_OK) failWith(description.get(), shownText);
    return pool_.add(key, name, description.release());
}

void PgConnection::startStreaming(PgResult* result)
{
    finishStreaming();
    transactionBeforeStreaming_ = inTransaction();
    streaming_ = result;
}

void PgConnection::stopStreaming(PgResult* result)
{
    if (streaming_ == result) streaming_ = nullptr;
}

void PgConnection::finishStreaming()
{
    if (!streaming_) return;
    PgResult* result = streaming_;
    streaming_ = nullptr;
    result->bufferRemainingRows();
}

void PgConnection::begin() { command("BEGIN"); }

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
    if (transactionLost_) return true;
    switch (PQtransactionStatus(conn_)) {
    case PQTRANS_INTRANS:
    case PQTRANS_INERROR: return true;
    case PQTRANS_ACTIVE: return transactionBeforeStreaming_; // a query does not change it
    default: return false;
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
