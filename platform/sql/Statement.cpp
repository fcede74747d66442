#include "platform/sql/Statement.h"

#include "platform/sql/Connection.h"
#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/Translator.h"

#include <sqlite3.h>

#include <algorithm>

namespace sql {

namespace {

constexpr const char* kBlockSavepoint = "SQL_BLOCK";

std::string parameterKey(const std::string& name)
{
    return upperAscii(!name.empty() && name.front() == ':' ? std::string_view(name).substr(1) : name);
}

void bindValue(sqlite3_stmt* step, int index, const Value& v)
{
    if (const auto* i = std::get_if<std::int64_t>(&v)) sqlite3_bind_int64(step, index, *i);
    else if (const auto* d = std::get_if<double>(&v)) sqlite3_bind_double(step, index, *d);
    else if (const auto* s = std::get_if<std::string>(&v); s && !s->empty())
        sqlite3_bind_text(step, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else if (const auto* b = std::get_if<Blob>(&v))
        sqlite3_bind_blob(step, index, b->data(), static_cast<int>(b->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(step, index);
}

} // namespace

Statement::Statement(std::shared_ptr<Connection> connection, std::string text,
                     std::shared_ptr<const Translation> translation, StatementPool& pool)
    : connection_(std::move(connection)), text_(std::move(text)), translation_(std::move(translation))
{
    for (const std::string& sqliteText : translation_->statements)
        steps_.emplace_back(pool.take(sqliteText, text_), GiveBack{&pool});
    for (const std::string& name : translation_->parameters) {
        std::vector<Slot> slots;
        for (const PooledStatement& step : steps_)
            if (const int index = sqlite3_bind_parameter_index(step.get(), (":" + name).c_str()); index > 0)
                slots.push_back({step.get(), index});
        slots_.push_back(std::move(slots));
    }
    bound_.assign(translation_->parameters.size(), false);
}

Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this == &other) return *this;
    steps_.clear(); // back to the pool while our connection, its owner, is surely alive
    connection_ = std::move(other.connection_);
    text_ = std::move(other.text_);
    translation_ = std::move(other.translation_);
    steps_ = std::move(other.steps_);
    slots_ = std::move(other.slots_);
    bound_ = std::move(other.bound_);
    changes_ = other.changes_;
    return *this;
}
Statement::~Statement() = default;

void Statement::fail(const std::string& message) const { throw Error(message, text_); }

const std::vector<std::string>& Statement::parameterNames() const { return translation_->parameters; }
const std::string& Statement::translatedText() const { return translation_->sqliteText; }

void Statement::bind(const std::string& name, const Value& v)
{
    const std::string key = parameterKey(name);
    const auto& names = parameterNames();
    const auto it = std::find(names.begin(), names.end(), key);
    if (it == names.end()) fail("unknown parameter :" + key);
    const std::size_t p = static_cast<std::size_t>(it - names.begin());
    for (const Slot& slot : slots_[p]) bindValue(slot.step, slot.index, v);
    bound_[p] = true;
}

void Statement::clearBindings()
{
    for (const PooledStatement& step : steps_) sqlite3_clear_bindings(step.get());
    bound_.assign(bound_.size(), false);
}

void Statement::requireAllBound() const
{
    for (std::size_t p = 0; p < bound_.size(); ++p)
        if (!bound_[p]) fail("missing parameter :" + parameterNames()[p]);
}

bool Statement::step()
{
    requireAllBound();
    if (!translation_->block) return stepSingle();
    runBlock();
    return false;
}

bool Statement::stepSingle()
{
    sqlite3_stmt* step = steps_.front().get();
    const int rc = sqlite3_step(step);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        const std::string message = sqlite3_errmsg(connection_->handle());
        sqlite3_reset(step);
        fail(message);
    }
    if (!sqlite3_stmt_readonly(step)) changes_ = sqlite3_changes64(connection_->handle());
    return false;
}

void Statement::runToEnd(sqlite3_stmt* step)
{
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(step);
    if (rc != SQLITE_DONE) {
        const std::string message = sqlite3_errmsg(connection_->handle());
        sqlite3_reset(step);
        fail(message);
    }
    if (!sqlite3_stmt_readonly(step)) changes_ += sqlite3_changes64(connection_->handle());
    sqlite3_reset(step);
}

// A savepoint makes the block all-or-nothing whether or not a transaction is open.
void Statement::runBlock()
{
    sqlite3* db = connection_->handle();
    const std::string savepoint = std::string("SAVEPOINT ") + kBlockSavepoint;
    const std::string release = std::string("RELEASE ") + kBlockSavepoint;
    if (sqlite3_exec(db, savepoint.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
    changes_ = 0;
    try {
        for (const PooledStatement& step : steps_) runToEnd(step.get());
    } catch (...) {
        const std::string undo = std::string("ROLLBACK TO ") + kBlockSavepoint + "; " + release;
        sqlite3_exec(db, undo.c_str(), nullptr, nullptr, nullptr);
        throw;
    }
    if (sqlite3_exec(db, release.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        const std::string undo = std::string("ROLLBACK TO ") + kBlockSavepoint + "; " + release;
        sqlite3_exec(db, undo.c_str(), nullptr, nullptr, nullptr);
        fail(message);
    }
}

void Statement::reset()
{
    for (const PooledStatement& step : steps_) sqlite3_reset(step.get());
}

sqlite3_stmt* Statement::resultStep() const { return translation_->block ? nullptr : steps_.front().get(); }

int Statement::columnCount() const
{
    sqlite3_stmt* step = resultStep();
    return step ? sqlite3_column_count(step) : 0;
}

void Statement::checkColumn(int i) const
{
    if (i < 0 || i >= columnCount()) fail("column " + std::to_string(i) + " out of range");
}

std::string Statement::columnName(int i) const
{
    checkColumn(i);
    const char* name = sqlite3_column_name(resultStep(), i);
    return name ? name : "";
}

std::string Statement::columnDeclType(int i) const
{
    checkColumn(i);
    if (const char* type = sqlite3_column_decltype(resultStep(), i)) return upperAscii(type);
    const auto& dates = translation_->dateColumns;
    return std::find(dates.begin(), dates.end(), i) != dates.end() ? "DATE" : "";
}

Value Statement::column(int i) const
{
    const ValueView view = columnView(i);
    switch (view.index()) {
    case 1: return std::get<std::int64_t>(view);
    case 2: return std::get<double>(view);
    case 3: return std::string(std::get<std::string_view>(view));
    case 4: {
        const auto bytes = std::get<std::span<const unsigned char>>(view);
        return Blob(bytes.begin(), bytes.end());
    }
    default: return Value{};
    }
}

ValueView Statement::columnView(int i) const
{
    checkColumn(i);
    // One value handle per column: the per-call column accessors each lock the connection.
    sqlite3_value* value = sqlite3_column_value(resultStep(), i);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int size = sqlite3_value_bytes(value);
        return size == 0 ? ValueView{} : ValueView{std::string_view(text, static_cast<std::size_t>(size))};
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const unsigned char*>(sqlite3_value_blob(value));
        return std::span<const unsigned char>(data, static_cast<std::size_t>(sqlite3_value_bytes(value)));
    }
    default: return ValueView{};
    }
}

} // namespace sql
