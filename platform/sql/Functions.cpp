#include "platform/sql/Functions.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/OracleFunctions.h"
#include "platform/sql/Routines.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <span>
#include <string>

namespace sql {

namespace {

// Copies text and blobs out of SQLite's buffers, so the Values do not depend on how long those
// buffers live. NULL and empty text both become a default Value.
std::vector<Value> argumentValues(int argc, sqlite3_value** argv)
{
    std::vector<Value> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        sqlite3_value* v = argv[i];
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: args.emplace_back(static_cast<std::int64_t>(sqlite3_value_int64(v))); break;
        case SQLITE_FLOAT: args.emplace_back(sqlite3_value_double(v)); break;
        case SQLITE_TEXT: {
            // The text is fetched before its length: sqlite3_value_text may convert the value to
            // UTF-8, and the byte count has to describe the converted form.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
            const int size = sqlite3_value_bytes(v);
            // '' is NULL in the original engine, also when it was stored by someone else.
            if (size == 0) args.emplace_back();
            else args.emplace_back(std::string(text, static_cast<std::size_t>(size)));
            break;
        }
        case SQLITE_BLOB: {
            const auto* data = static_cast<const unsigned char*>(sqlite3_value_blob(v));
            args.emplace_back(Blob(data, data + sqlite3_value_bytes(v)));
            break;
        }
        default: args.emplace_back();
        }
    }
    return args;
}

// An empty string falls through the chain to sqlite3_result_null, the counterpart of how
// argumentValues reads empty text. SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs
// because guarded passes a temporary.
void setResult(sqlite3_context* ctx, const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) sqlite3_result_int64(ctx, *i);
    else if (const auto* d = std::get_if<double>(&v)) sqlite3_result_double(ctx, *d);
    else if (const auto* s = std::get_if<std::string>(&v); s && !s->empty())
        sqlite3_result_text(ctx, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else if (const auto* b = std::get_if<Blob>(&v))
        sqlite3_result_blob(ctx, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    else sqlite3_result_null(ctx);
}

// Runs `body`, turning any exception into the statement's error.
template <typename Body>
void guarded(sqlite3_context* ctx, Body body)
{
    try {
        setResult(ctx, body());
    } catch (const Error& e) {
        sqlite3_result_error(ctx, e.message().c_str(), -1);
        if (e.kind() == ErrorKind::Busy) sqlite3_result_error_code(ctx, SQLITE_BUSY); // the statement may run again
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

using PureFn = Value (*)(const oracle::Args&);

void callPure(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The user data is the function pointer itself, so these registrations need no destroy
    // callback.
    auto fn = reinterpret_cast<PureFn>(sqlite3_user_data(ctx));
    guarded(ctx, [&] { return fn(argumentValues(argc, argv)); });
}

// Searches run UPPER and LOWER over every row of a table: short text is cased on the
// stack straight from SQLite's buffer. Other arguments, long text and text that needs
// the full Unicode rules take the generic way.
template <oracle::Case wanted>
void callChangeCase(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    constexpr int kShortText = 256;
    if (argc == 1 && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        const unsigned char* text = sqlite3_value_text(argv[0]);
        const int size = sqlite3_value_bytes(argv[0]);
        // Empty text is left to the generic way, which turns it into NULL.
        if (text && size > 0 && size <= kShortText) {
            char cased[kShortText];
            std::memcpy(cased, text, static_cast<std::size_t>(size));
            // On false the buffer may be half changed. It is dropped, and callPure starts again
            // from the untouched argument.
            if (oracle::changeCaseInPlace(std::span<char>(cased, static_cast<std::size_t>(size)), wanted)) {
                sqlite3_result_text(ctx, cased, size, SQLITE_TRANSIENT);
                return;
            }
        }
    }
    // callPure finds oracle::upper or oracle::lower in the user data, so the registration has to
    // pair the template's case with the matching function.
    callPure(ctx, argc, argv);
}

// Functions that read the session's national settings.
using SessionFn = Value (*)(const Nls&, const oracle::Args&);

// Allocated once per session function and owned by SQLite, whose destroy callback deletes it.
struct SessionFunction {
    Connection* connection;
    SessionFn fn;
};

void callSession(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* bound = static_cast<const SessionFunction*>(sqlite3_user_data(ctx));
    guarded(ctx, [&] { return bound->fn(bound->connection->nls(), argumentValues(argc, argv)); });
}

Connection& connectionOf(sqlite3_context* ctx) { return *static_cast<Connection*>(sqlite3_user_data(ctx)); }

Value sqliteText(sqlite3_value* v)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text ? Value{std::string(text)} : Value{};
}

void callSysdate(sqlite3_context* ctx, int, sqlite3_value**)
{
    guarded(ctx, [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char buffer[32];
        // This is the 19-character form that dateValue in OracleFunctions.cpp recognises as a
        // date, so SYSDATE + 1 moves by one day instead of failing as a number.
        std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
        return Value{std::string(buffer)};
    });
}

void callUser(sqlite3_context* ctx, int, sqlite3_value**)
{
    guarded(ctx, [&] { return Value{connectionOf(ctx).user()}; });
}

// Throws for NULL, so it has to be called inside the body given to guarded, as both sequence
// callbacks do.
std::string sequenceName(sqlite3_value* v)
{
    const Value name = sqliteText(v);
    if (isNull(name)) throw Error("sequence name missing");
    return std::get<std::string>(name);
}

void callNextval(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx, [&] { return Value{static_cast<std::int64_t>(connectionOf(ctx).nextSequenceValue(sequenceName(argv[0])))}; });
}

void callCurrval(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    guarded(ctx,
            [&] { return Value{static_cast<std::int64_t>(connectionOf(ctx).currentSequenceValue(sequenceName(argv[0])))}; });
}

// The function stays installed; the routine behind it follows the registry, so
// registering a name again never has to touch SQLite while statements run.
struct BoundRoutine {
    Connection* connection;
    std::shared_ptr<const Routine> routine;
    unsigned generation;

    // Looks the routine up by name again only when the registry's generation has changed since the
    // last call. If the name is no longer found, the routine already held stays in use.
    const Routine& current()
    {
        if (generation != routineGeneration()) {
            if (auto latest = findRoutine(routine->name)) routine = std::move(latest);
            generation = routineGeneration();
        }
        return *routine;
    }
};

void callRoutine(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* bound = static_cast<BoundRoutine*>(sqlite3_user_data(ctx));
    guarded(ctx, [&] {
        const Routine& r = bound->current();
        if (r.arity >= 0 && r.arity != argc)
            throw Error(r.name + " takes " + std::to_string(r.arity) + " argument(s), not " + std::to_string(argc));
        Connection::RoutineCall call(*bound->connection);
        return r.fn(*bound->connection, argumentValues(argc, argv));
    });
}

// Throws with SQLite's own message. When registration fails, sqlite3_create_function_v2 has
// already called destroy on data, so a caller must not free it again.
void create(sqlite3* db, const char* name, int arity, int flags, void* data, void (*fn)(sqlite3_context*, int, sqlite3_value**),
            void (*destroy)(void*) = nullptr)
{
    if (sqlite3_create_function_v2(db, name, arity, SQLITE_UTF8 | flags, data, fn, nullptr, nullptr, destroy) != SQLITE_OK)
        throw Error(std::string("cannot install function ") + name + ": " + sqlite3_errmsg(db));
}

} // namespace

void installFunctions(sqlite3* db, Connection& connection)
{
    struct Pure {
        const char* name;
        PureFn fn;
    };
    static constexpr Pure pure[] = {
        {"NVL", oracle::nvl},       {"NVL2", oracle::nvl2},       {"DECODE", oracle::decode},
        {"TRUNC", oracle::trunc},   {"ROUND", oracle::round},     {"SUBSTR", oracle::substr},
        {"INSTR", oracle::instr},   {"ORA_ADD", oracle::add},     {"ORA_SUB", oracle::subtract},
        {"ORA_MUL", oracle::multiply}, {"ORA_DIV", oracle::divide},
    };
    // Arity -1 leaves the count check to requireArgs in the functions themselves.
    // SQLITE_DETERMINISTIC lets SQLite evaluate a call with constant arguments once instead of for
    // every row.
    for (const Pure& p : pure)
        create(db, p.name, -1, SQLITE_DETERMINISTIC, reinterpret_cast<void*>(p.fn), callPure);
    struct Session {
        const char* name;
        SessionFn fn;
    };
    static constexpr Session session[] = {
        {"CONCAT", oracle::concat}, {"TO_CHAR", oracle::toChar}, {"TO_DATE", oracle::toDate}, {"TO_NUMBER", oracle::toNumber}};
    for (const Session& f : session)
        create(db, f.name, -1, SQLITE_DETERMINISTIC, new SessionFunction{&connection, f.fn}, callSession,
               [](void* p) { delete static_cast<SessionFunction*>(p); });
    create(db, "UPPER", -1, SQLITE_DETERMINISTIC, reinterpret_cast<void*>(oracle::upper), callChangeCase<oracle::Case::Upper>);
    create(db, "LOWER", -1, SQLITE_DETERMINISTIC, reinterpret_cast<void*>(oracle::lower), callChangeCase<oracle::Case::Lower>);
    // These four go without SQLITE_DETERMINISTIC because they depend on the clock or on the
    // connection. NEXTVAL('s') has a constant argument and must still run for each row.
    create(db, "SYSDATE", 0, 0, &connection, callSysdate);
    create(db, "USER", 0, 0, &connection, callUser);
    create(db, "NEXTVAL", 1, 0, &connection, callNextval);
    create(db, "CURRVAL", 1, 0, &connection, callCurrval);
}

void installRoutine(sqlite3* db, Connection& connection, std::shared_ptr<const Routine> routine)
{
    const std::string name = routine->name;
    if (routine->sqlite) {
        create(db, name.c_str(), routine->arity, SQLITE_DETERMINISTIC, nullptr, routine->sqlite);
        return;
    }
    auto* bound = new BoundRoutine{&connection, std::move(routine), routineGeneration()};
    // SQLite owns `bound` from here and frees it with the function, also on failure.
    create(db, name.c_str(), -1, 0, bound, callRoutine, [](void* p) { delete static_cast<BoundRoutine*>(p); });
}

} // namespace sql
