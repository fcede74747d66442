#include "platform/sql/Routines.h"

#include "platform/sql/Lexer.h"
#include "platform/sql/PrivateTables.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace sql {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Routine>> routines;
    // Atomic so that routineGeneration() can read it without the mutex.
    std::atomic<unsigned> generation{0};
    std::map<std::string, ConnectionSetup> setups;
    std::set<std::string> privateTables;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

void add(const std::string& qualifiedName, RoutineKind kind, int arity, RoutineFn fn, SqliteFunction sqlite = nullptr)
{
    auto routine =
        std::make_shared<const Routine>(Routine{upperAscii(qualifiedName), kind, arity, std::move(fn), sqlite});
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.routines[routine->name] = std::move(routine);
    ++r.generation;
}

} // namespace

void registerFunction(const std::string& qualifiedName, int arity, RoutineFn fn, SqliteFunction sqlite)
{
    add(qualifiedName, RoutineKind::Function, arity, std::move(fn), sqlite);
}

void registerProcedure(const std::string& qualifiedName, int arity, RoutineFn fn)
{
    add(qualifiedName, RoutineKind::Procedure, arity, std::move(fn));
}

void registerConnectionSetup(const std::string& name, ConnectionSetup setup)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.setups[name] = std::move(setup);
}

std::vector<ConnectionSetup> connectionSetups()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Copies are returned, so setups run with the mutex free and may register or look up routines
    // themselves; they come in name order.
    std::vector<ConnectionSetup> result;
    for (const auto& [name, setup] : r.setups) result.push_back(setup);
    return result;
}

std::shared_ptr<const Routine> findRoutine(const std::string& qualifiedName)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.routines.find(upperAscii(qualifiedName));
    return it == r.routines.end() ? nullptr : it->second;
}

void registerPrivateTable(const std::string& qualifiedName)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.privateTables.insert(upperAscii(qualifiedName));
    ++r.generation; // translations cached before point at the schema's own table
}

bool isPrivateTable(const std::string& qualifiedName)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.privateTables.contains(upperAscii(qualifiedName));
}

unsigned routineGeneration() { return registry().generation.load(); }

} // namespace sql
