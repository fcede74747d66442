#include "platform/sql/Statement.h"

#include "platform/sql/Error.h"
#include "platform/sql/Lexer.h"
#include "platform/sql/Translator.h"

#include <algorithm>

namespace sql {

namespace {

// Lets callers write ":id" or "id": both give "ID", the spelling the translator records.
std::string parameterKey(const std::string& name)
{
    return upperAscii(!name.empty() && name.front() == ':' ? std::string_view(name).substr(1) : name);
}

} // namespace

void Result::fail(const std::string& message) const { throw Error(message, text_); }

void Result::checkColumn(int i) const
{
    if (i < 0 || i >= columnCount()) fail("column " + std::to_string(i) + " out of range");
}

void Result::columnViews(std::span<ValueView> into) const
{
    // Checked before the first write, so a refused call leaves `into` untouched.
    if (into.size() > static_cast<std::size_t>(columnCount())) fail("row has fewer columns than asked for");
    for (std::size_t i = 0; i < into.size(); ++i) into[i] = columnView(static_cast<int>(i));
}

Statement::Statement(std::unique_ptr<Result> result) : result_(std::move(result))
{
    const Translation& translation = result_->translation();
    const std::size_t callers = translation.parameters.size() - translation.carriedValues.size();
    callerParameters_.assign(translation.parameters.begin(), translation.parameters.begin() + callers);
    bound_.assign(callers, false);
    bindCarriedValues();
}

// After the callers' parameters, in the order the translation lists them.
void Statement::bindCarriedValues()
{
    const auto& carried = result_->translation().carriedValues;
    for (std::size_t i = 0; i < carried.size(); ++i) result_->bind(callerParameters_.size() + i, Value{carried[i]});
}

Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
Statement::~Statement() = default;

const std::vector<std::string>& Statement::parameterNames() const { return callerParameters_; }
const std::string& Statement::translatedText() const { return result_->translation().sqliteText; }

void Statement::bind(const std::string& name, const Value& v)
{
    const std::string key = parameterKey(name);
    const auto& names = parameterNames();
    const auto it = std::find(names.begin(), names.end(), key);
    if (it == names.end()) throw Error("unknown parameter :" + key, text());
    const std::size_t p = static_cast<std::size_t>(it - names.begin());
    const auto* s = std::get_if<std::string>(&v);
    result_->bind(p, s && s->empty() ? Value{} : v);
    // Marked after the Result has taken the value, so a bind that throws does not count.
    bound_[p] = true;
}

void Statement::clearBindings()
{
    result_->clearBindings();
    bound_.assign(bound_.size(), false);
    bindCarriedValues();
}

void Statement::requireAllBound() const
{
    for (std::size_t p = 0; p < bound_.size(); ++p)
        if (!bound_[p]) throw Error("missing parameter :" + parameterNames()[p], text());
}

bool Statement::step()
{
    requireAllBound();
    return result_->step();
}

void Statement::start()
{
    requireAllBound();
    result_->start();
}

void Statement::runWithNext()
{
    requireAllBound();
    result_->runWithNext();
}


Value Statement::column(int i) const
{
    const ValueView view = columnView(i);
    // The numbers follow the order of ValueView's alternatives; anything else reads as NULL.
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

} // namespace sql
