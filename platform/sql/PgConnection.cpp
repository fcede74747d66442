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

// Session settings the translation relies on: orafce's functions and DATE before the
// built-in ones, dates written as ISO text, text in UTF-8.
constexpr const char* kSessionSetup = "SET search_path TO oracle, pg_catalog, \"$user\", public; "
                                      "SET datestyle TO ISO, YMD; SET client_encoding TO 'UTF8'";

// Names travel joined by commas, which none of them holds.
template <std::size_t N>
std::string joinedNames(const std::array<std::string, N>& names)
{
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ",") + name;
    return out;
}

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
    connection->command(kSessionSetup);
    connection->applyNls(connection->nls());
    connection->setUser([&] {
        std::string name = PQuser(conn);
        return upperAscii(name);
    }());
    connection->loadTypes();
    for (const ConnectionSetup& setup : connectionSetups()) setup(*connection);
    return connection;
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
    finishStreaming();
    exec(text, shownText);
}

void PgConnection::applyNls(const Nls& nls)
{
    auto setting = [](const char* name, const std::string& value) {
        return std::string("set_config('dialect.") + name + "', " + singleQuoted(value) + ", false)";
    };
    command("SELECT " + setting("date_format", nls.dateFormat) + ", " + setting("decimal", std::string(1, nls.decimal))
            + ", " + setting("group", std::string(1, nls.group)) + ", " + setting("currency", nls.currency) + ", "
            + setting("month_names", joinedNames(nls.months)) + ", "
            + setting("month_abbreviations", joinedNames(nls.monthAbbreviations)) + ", "
            + setting("day_names", joinedNames(nls.days)) + ", "
            + setting("day_abbreviations", joinedNames(nls.dayAbbreviations)));
}

void PgConnection::loadTypes()
{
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

PgConnection::Prepared PgConnection::prepared(const std::string& text, const std::vector<Oid>& types,
                                              const std::string& shownText)
{
    std::string key = text;
    for (Oid type : types) key += "\x1f" + std::to_string(type);
    if (auto it = prepared_.find(key); it != prepared_.end()) return {it->second.first, it->second.second.get()};

    finishStreaming();
    // A refused text must not abort the caller's transaction: the result may prepare it
    // again with the types of its values.
    const bool guarded = PQtransactionStatus(conn_) == PQTRANS_INTRANS;
    if (guarded) exec("SAVEPOINT zelta_prepare", {});
    const std::string name = "zelta_" + std::to_string(prepared_.size() + 1);
    OwnedResult made(PQprepare(conn_, name.c_str(), text.c_str(), static_cast<int>(types.size()),
                               types.empty() ? nullptr : types.data()));
    if (!made || PQresultStatus(made.get()) != PGRES_COMMAND_OK) {
        if (guarded) exec("ROLLBACK TO SAVEPOINT zelta_prepare; RELEASE SAVEPOINT zelta_prepare", {});
        failWith(made.get(), shownText);
    }
    if (guarded) exec("RELEASE SAVEPOINT zelta_prepare", {});
    OwnedResult description(PQdescribePrepared(conn_, name.c_str()));
    if (!description || PQresultStatus(description.get()) != PGRES_COMMAND_OK) failWith(description.get(), shownText);
    pg_result* described = description.get();
    prepared_.emplace(key, std::make_pair(name, std::move(description)));
    return {name, described};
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
