#include "platform/sql/SqliteConnection.h"

#include "platform/sql/Error.h"
#include "platform/sql/Functions.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/SqliteResult.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <mutex>

namespace sql {

namespace {

constexpr int kMaxSchemas = 9;
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kSequenceTable = "SQL_SEQUENCE";

struct StepCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using LocalStep = std::unique_ptr<sqlite3_stmt, StepCloser>;

// Values handed out survive a rollback, as the original engine's sequences do:
// the highest value given per sequence file is remembered for the process.
struct IssuedValues {
    std::mutex mutex;
    std::map<std::string, long long> highest;
};

IssuedValues& issuedValues()
{
    static IssuedValues instance;
    return instance;
}

// Splits at the last dot, in upper case: "zelta.seq_a" gives {"ZELTA", "SEQ_A"}, and a bare
// "seq_a" falls to SQLite's own "main" schema.
std::pair<std::string, std::string> splitQualified(const std::string& qualifiedName)
{
    const std::string upper = upperAscii(qualifiedName);
    const std::size_t dot = upper.rfind('.');
    if (dot == std::string::npos) return {"main", upper};
    return {upper.substr(0, dot), upper.substr(dot + 1)};
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

} // namespace

// Waits for another program's lock as SQLite's own timeout does, in growing steps, but
// never while this session holds files of its own: a save commits its files one after
// another, and may be waiting for one this session reads while holding the one this
// session wants. Then the statement gives up at once, lets go of every file and runs
// again (SqliteResult::step), so the save commits. Such a hold comes from another
// statement part-way through its rows, or from the statement around a routine.
int SqliteConnection::waitForLock(void* data, int attempt)
{
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    static constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];
    const auto* connection = static_cast<const SqliteConnection*>(data);
    const bool inTransaction = connection->committing_ || connection->inTransaction();
    if (!inTransaction && (connection->insideRoutine() || !connection->reading_.empty())) return 0;
    int waited = 0;
    for (int i = 0; i < std::min(attempt, kStepCount); ++i) waited += kSteps[i];
    if (attempt >= kStepCount) waited += (attempt - kStepCount) * kSteps[kStepCount - 1];
    if (waited >= kBusyTimeoutMs) return 0;
    const int step = std::min(attempt < kStepCount ? kSteps[attempt] : kSteps[kStepCount - 1], kBusyTimeoutMs - waited);
    sqlite3_sleep(step);
    return 1;
}

SqliteConnection::SqliteConnection(Token, const std::string& user) : Connection(Engine::Sqlite, user, Translator()) {}

// Statements hold a shared_ptr to their connection, so none is left open here.
void SqliteConnection::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

std::shared_ptr<SqliteConnection> SqliteConnection::open(const std::string& mainFile, const std::vector<Schema>& schemas,
                                             const std::string& user)
{
    if (schemas.size() > kMaxSchemas)
        throw Error("at most " + std::to_string(kMaxSchemas) + " schemas can be attached, not "
                    + std::to_string(schemas.size()));
    auto connection = std::make_shared<SqliteConnection>(Token{}, user);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(mainFile.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection->db_.reset(db);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        throw Error("cannot open database " + mainFile + ": " + message);
    }
    connection->pool_ = std::make_unique<StatementPool>(db);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, waitForLock, connection.get());
    for (const Schema& schema : schemas) connection->attach(schema);
    // The original engine compares text case-sensitively, LIKE included.
    connection->run("PRAGMA case_sensitive_like = ON", {});
    installFunctions(db, *connection);
    for (const ConnectionSetup& setup : connectionSetups()) setup(*connection);
    return connection;
}

std::shared_ptr<SqliteConnection> SqliteConnection::openFolder(const std::string& dir, const std::string& user)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw Error("database folder " + dir + " does not exist");
    std::vector<Schema> schemas;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".db" && path.stem() != "MAIN") schemas.push_back({path.stem().string(), path.string()});
    }
    if (ec) throw Error("cannot list database folder " + dir + ": " + ec.message());
    std::sort(schemas.begin(), schemas.end(), [](const Schema& a, const Schema& b) { return a.name < b.name; });
    const std::string mainFile = (fs::path(dir) / "MAIN.db").string();
    auto connection = open(mainFile, schemas, user);
    connection->removeStaleSuperJournals(mainFile);
    return connection;
}

// A save over several files writes a super-journal beside the main file, naming the
// files' journals. A program killed at the wrong moment leaves it behind for good,
// though the data are whole (a later reader rolls the journals back). While this
// session holds every file's write lock nobody else can be committing, and the
// journals a crash left are rolled back, so any super-journal left then is stale.
// A save under way elsewhere only postpones the clean-up to a later open.
void SqliteConnection::removeStaleSuperJournals(const std::string& mainFile)
{
    namespace fs = std::filesystem;
    const fs::path main(mainFile);
    const std::string prefix = main.filename().string() + "-mj";
    std::vector<fs::path> stale;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(main.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) stale.push_back(entry.path());
    if (stale.empty()) return;
    const int held = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (held != SQLITE_OK) return;
    for (const fs::path& path : stale) fs::remove(path, ec);
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteConnection::attach(const Schema& schema)
{
    sqlite3_stmt* raw = nullptr;
    // The path is bound as a value, so quotes in a file name cannot break the statement.
    const std::string text = "ATTACH DATABASE ? AS " + quoted(upperAscii(schema.name));
    if (sqlite3_prepare_v2(db_.get(), text.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw Error(sqlite3_errmsg(db_.get()), text);
    LocalStep step(raw);
    sqlite3_bind_text(raw, 1, schema.file.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(raw) != SQLITE_DONE)
        throw Error("cannot attach " + schema.file + " as " + schema.name + ": " + sqlite3_errmsg(db_.get()));
}

void SqliteConnection::run(const std::string& sqliteText, const std::string& shownText)
{
    char* message = nullptr;
    if (const int rc = sqlite3_exec(db_.get(), sqliteText.c_str(), nullptr, nullptr, &message); rc != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(db_.get());
        sqlite3_free(message);
        const std::string statement = shownText.empty() ? sqliteText : shownText;
        fail(rc, text, statement);
    }
}

int SqliteConnection::busyTimeoutMs() { return kBusyTimeoutMs; }

void SqliteConnection::fail(int rc, const std::string& message, const std::string& statement)
{
    if (isBusy(rc)) throw Error::busy(statement);
    throw Error(message, statement);
}

void SqliteConnection::releaseIdleReads()
{
    if (inTransaction()) return;
    for (SqliteResult* result : std::set<SqliteResult*>(reading_)) result->park();
}

void SqliteConnection::installRoutines(const Translation& translation)
{
    for (const std::string& name : translation.routines) {
        if (installed_.count(name)) continue;
        auto routine = findRoutine(name);
        if (!routine) throw Error("unknown routine " + name);
        installRoutine(db_.get(), *this, std::move(routine));
        // Recorded only after the install succeeds, so a name that failed is tried again by the
        // next statement that needs it.
        installed_.insert(name);
    }
}

PooledStatement SqliteConnection::pooledStatement(const std::string& sqliteText)
{
    return PooledStatement(pool_->take(sqliteText, sqliteText), GiveBack{pool_.get()});
}

std::unique_ptr<Result> SqliteConnection::newResult(const std::string& oracleText,
                                                    std::shared_ptr<const Translation> translation)
{
    // SQLite resolves function names when it prepares a statement, so the routines must be there
    // before the result takes its statements.
    installRoutines(*translation);
    auto self = std::static_pointer_cast<SqliteConnection>(shared_from_this());
    return std::make_unique<SqliteResult>(std::move(self), oracleText, std::move(translation), *pool_);
}

// A read lock of this session's own would make the engine refuse the write lock at
// once, without the bounded wait, while another program is committing.
void SqliteConnection::begin()
{
    releaseIdleReads();
    run("BEGIN IMMEDIATE", {});
}
// While COMMIT runs the engine already counts the session as out of its transaction.
void SqliteConnection::commit()
{
    committing_ = true;
    try {
        run("COMMIT", {});
    } catch (...) {
        committing_ = false;
        throw;
    }
    committing_ = false;
}
void SqliteConnection::rollback() { run("ROLLBACK", {}); }
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(db_.get()) == 0; }

void SqliteConnection::createSequence(const std::string& qualifiedName, long long startWith, long long incrementBy)
{
    const auto [schema, name] = splitQualified(qualifiedName);
    const std::string table = quoted(schema) + "." + kSequenceTable;
    run("CREATE TABLE IF NOT EXISTS " + table
            + " (NAME TEXT PRIMARY KEY, LAST_VALUE INTEGER NOT NULL, INCREMENT_BY INTEGER NOT NULL)",
        {});
    sqlite3_stmt* raw = nullptr;
    const std::string text = "INSERT INTO " + table + " VALUES (?, ?, ?)";
    if (sqlite3_prepare_v2(db_.get(), text.c_str(), -1, &raw, nullptr) != SQLITE_OK) throw Error(sqlite3_errmsg(db_.get()), text);
    LocalStep step(raw);
    sqlite3_bind_text(raw, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    // A draw adds the increment first, so one step less is stored: a start of 100 with increment
    // 10 stores 90, and the first draw gives 100.
    sqlite3_bind_int64(raw, 2, startWith - incrementBy);
    sqlite3_bind_int64(raw, 3, incrementBy);
    if (sqlite3_step(raw) != SQLITE_DONE)
        throw Error("cannot create sequence " + qualifiedName + ": " + sqlite3_errmsg(db_.get()), text);
}

// One statement that writes before it reads: its write lock is then waited for like any
// other write. Reading the row first would take a read lock, which SQLite refuses to
// turn into a write lock, without waiting, while another connection is writing.
long long SqliteConnection::nextSequenceValue(const std::string& qualifiedName)
{
    const auto [schema, name] = splitQualified(qualifiedName);
    const std::string table = quoted(schema) + "." + kSequenceTable;
    const std::string missing = "sequence " + qualifiedName + " does not exist";

    const char* file = sqlite3_db_filename(db_.get(), schema.c_str());
    // The file path in the key lets connections to the same file share a floor, and keeps equal
    // names in other files apart.
    const std::string key = std::string(file ? file : "") + "|" + schema + "." + name;
    IssuedValues& issued = issuedValues();
    // The lowest value leaves MAX to pick LAST_VALUE when this process has issued nothing yet.
    long long floor = std::numeric_limits<long long>::min();
    {
        std::lock_guard lock(issued.mutex);
        if (auto it = issued.highest.find(key); it != issued.highest.end()) floor = it->second;
    }

    sqlite3_stmt* raw = nullptr;
    // After a rollback LAST_VALUE may lag behind: with 10 stored, 12 issued and an increment of 1,
    // MAX(10, 12) + 1 gives 13, not a repeated 11.
    const std::string draw = "UPDATE " + table + " SET LAST_VALUE = MAX(LAST_VALUE, ?) + INCREMENT_BY WHERE NAME = ?"
                             " RETURNING LAST_VALUE";
    if (sqlite3_prepare_v2(db_.get(), draw.c_str(), -1, &raw, nullptr) != SQLITE_OK) throw Error(missing);
    LocalStep drawStep(raw);
    sqlite3_bind_int64(raw, 1, floor);
    sqlite3_bind_text(raw, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) throw Error(missing);
    if (rc != SQLITE_ROW) throw Error(sqlite3_errmsg(db_.get()), draw);
    const long long next = sqlite3_column_int64(raw, 0);
    // The statement has to run to its end: outside a transaction the update commits only then.
    rc = sqlite3_step(raw);
    if (rc != SQLITE_DONE) throw Error(sqlite3_errmsg(db_.get()), draw);
    {
        std::lock_guard lock(issued.mutex);
        long long& highest = issued.highest.try_emplace(key, next).first->second;
        // Another connection may have recorded a higher value meanwhile, so the record never goes
        // down.
        highest = std::max(highest, next);
    }
    currentValues_[schema + "." + name] = next;
    return next;
}

long long SqliteConnection::currentSequenceValue(const std::string& qualifiedName) const
{
    // CURRVAL comes from this session's memory alone, so it throws until nextSequenceValue() has
    // drawn from that sequence here.
    const auto [schema, name] = splitQualified(qualifiedName);
    auto it = currentValues_.find(schema + "." + name);
    if (it == currentValues_.end())
        throw Error("sequence " + qualifiedName + ".CURRVAL is not yet defined in this session");
    return it->second;
}

} // namespace sql
