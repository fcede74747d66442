#pragma once

#include "platform/sql/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3_context;
struct sqlite3_value;

namespace sql {

class Connection;

// The embedded engine's own way into a function called on every row of a search: it
// reads SQLite's values in place. It must answer exactly as the routine's RoutineFn.
using SqliteFunction = void (*)(sqlite3_context*, int argc, sqlite3_value** argv);

// A stored routine implemented natively. It may run its own statements on the
// connection it receives; throwing sql::Error fails the calling statement with that message.
using RoutineFn = std::function<Value(Connection&, const std::vector<Value>& args)>;

enum class RoutineKind { Function, Procedure };

struct Routine {
    std::string name; // qualified and upper-case: "ZELTA.PKG_ZELTA.GET_EMPRESA"
    RoutineKind kind;
    int arity;        // -1: any number of arguments
    RoutineFn fn;
    SqliteFunction sqlite = nullptr; // deterministic, and without statements of its own
};

// `SET ROLE r IDENTIFIED BY p` becomes a call of this procedure with (role, password),
// so the layer that owns the password setting decides whether it matches.
inline constexpr const char* kSetRoleProcedure = "SYS.DBMS_SESSION.SET_ROLE";

// Registration may happen before or after connections open: connections look
// routines up when a statement needs them. Registering a name again replaces it.
void registerFunction(const std::string& qualifiedName, int arity, RoutineFn fn, SqliteFunction sqlite = nullptr);
void registerProcedure(const std::string& qualifiedName, int arity, RoutineFn fn);

// Runs on every connection as it opens, after the built-in functions: the layer that
// owns a database's session state (private tables, server clock) prepares it here, so
// every way of opening a session gets it. Registering a name again replaces it.
using ConnectionSetup = std::function<void(Connection&)>;
void registerConnectionSetup(const std::string& name, ConnectionSetup setup);
std::vector<ConnectionSetup> connectionSetups();

// Null when no routine has that name (any case).
std::shared_ptr<const Routine> findRoutine(const std::string& qualifiedName);

// Grows whenever a routine is registered, so cached translations can tell they are stale.
unsigned routineGeneration();

} // namespace sql
