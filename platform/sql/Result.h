#pragma once

#include "platform/sql/Value.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace sql {

struct Translation;

// What one engine does for one prepared statement: binds by position in the
// translation's parameter list, steps through the rows, reads the current one.
// Each driver has its own; Statement wraps it for the callers.
class Result {
public:
    Result(std::string text, std::shared_ptr<const Translation> translation)
        : text_(std::move(text)), translation_(std::move(translation))
    {
    }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    virtual ~Result() = default;

    const std::string& text() const { return text_; }
    const Translation& translation() const { return *translation_; }

    virtual void bind(std::size_t parameter, const Value& v) = 0;
    virtual void clearBindings() = 0;
    virtual bool step() = 0;
    // Lets a driver send a query before its columns are asked for, so that they and its
    // first rows arrive together; binding again or resetting throws that run away.
    virtual void start() {}
    // A statement without rows whose outcome nothing waits for: a driver may send it with
    // the next round trip, its failure then reported there. By default it runs at once.
    virtual void runWithNext() { step(); }
    virtual void reset() = 0;

    virtual int columnCount() const = 0;
    virtual std::string columnName(int i) const = 0;
    virtual std::string columnDeclType(int i) const = 0;
    virtual ValueView columnView(int i) const = 0;
    // The current row's first into.size() columns in one call, for readers of whole rows.
    virtual void columnViews(std::span<ValueView> into) const;
    long long changes() const { return changes_; } // rows touched by the DML just run

protected:
    [[noreturn]] void fail(const std::string& message) const;
    void checkColumn(int i) const;
    void setChanges(long long changes) { changes_ = changes; }
    void addChanges(long long changes) { changes_ += changes; }

private:
    std::string text_;
    std::shared_ptr<const Translation> translation_;
    long long changes_ = 0;
};

} // namespace sql
