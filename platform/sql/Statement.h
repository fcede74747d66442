#pragma once

#include "platform/sql/Result.h"
#include "platform/sql/Value.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sql {

// A prepared statement of the dialect: one statement, or the several statements
// of a BEGIN ... END block, which run as a whole on the first step() (all or
// nothing, inside the caller's transaction too). Move-only; keeps its
// connection open while it lives.
class Statement {
public:
    explicit Statement(std::unique_ptr<Result> result);
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    // Upper-case, without ':', in order of first appearance, each once.
    const std::vector<std::string>& parameterNames() const;
    // Unknown name -> sql::Error. Empty text binds NULL, as the original engine reads ''.
    void bind(const std::string& name, const Value& v);
    void clearBindings();

    // True while a row is available; DML and blocks run on the first step.
    bool step();
    // Sends a query now where the engine gains by it (a server: one round trip for its
    // columns and first rows); the next step() reads its first row.
    void start();
    // A statement without rows inside a transaction whose outcome nothing waits for (its
    // changes() are not asked): a server receives it first in the next round trip, whose
    // statement then reports its failure, and the transaction is to be rolled back. Where
    // the engine gains nothing by it, and outside a transaction, it runs as step() runs it.
    void runWithNext();
    void reset() { result_->reset(); }

    int columnCount() const { return result_->columnCount(); }
    std::string columnName(int i) const { return result_->columnName(i); }
    // "DATE", "NUMBER", ... or empty for expressions of unknown type; SYSDATE and TO_DATE(...) are "DATE"
    std::string columnDeclType(int i) const { return result_->columnDeclType(i); }
    Value column(int i) const;                                          // empty text reads as NULL
    ValueView columnView(int i) const { return result_->columnView(i); } // the same, in place
    // The first into.size() columns of the row at once; sql::Error when there are fewer.
    void columnViews(std::span<ValueView> into) const { result_->columnViews(into); }

    long long changes() const { return result_->changes(); } // rows touched by the DML just run

    const std::string& text() const { return result_->text(); }
    const std::string& translatedText() const;

private:
    friend class Connection;
    void requireAllBound() const;
    void bindCarriedValues();

    std::unique_ptr<Result> result_;
    std::vector<std::string> callerParameters_; // the translation's, less those it binds itself
    std::vector<bool> bound_;
};

} // namespace sql
