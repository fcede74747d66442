#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <utility>

namespace data {

// The rows a query shows, in order: a deque, so growing never moves the rows
// it holds, that remembers where the row looked up last is, since a record's
// fields are read one after another from the same row. Inserting or erasing
// forgets it (they may move rows); appending keeps it (a deque's elements
// stay where they are when it grows at an end).
template <class Row> class RowList {
public:
    using Rows = std::pmr::deque<Row>;

    explicit RowList(std::pmr::memory_resource* memory) : rows_(memory) {}

    bool empty() const { return rows_.empty(); }
    std::size_t size() const { return rows_.size(); }

    const Row& operator[](std::size_t i) const
    {
        if (i != lastIndex_) {
            last_ = &rows_[i];
            lastIndex_ = i;
        }
        return *last_;
    }
    Row& operator[](std::size_t i) { return const_cast<Row&>(std::as_const(*this)[i]); }

    typename Rows::const_iterator begin() const { return rows_.begin(); }
    typename Rows::const_iterator end() const { return rows_.end(); }
    typename Rows::iterator begin() { return rows_.begin(); }
    typename Rows::iterator end() { return rows_.end(); }

    void push_back(Row&& row) { rows_.push_back(std::move(row)); }
    void insert(typename Rows::const_iterator at, Row&& row)
    {
        forgetLast();
        rows_.insert(at, std::move(row));
    }
    void insert(std::size_t at, Row&& row) { insert(begin() + static_cast<std::ptrdiff_t>(at), std::move(row)); }
    void erase(std::size_t at)
    {
        forgetLast();
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    template <class Predicate> void eraseIf(Predicate predicate)
    {
        forgetLast();
        std::erase_if(rows_, predicate);
    }
    void clear()
    {
        forgetLast();
        rows_.clear();
    }

private:
    void forgetLast() { lastIndex_ = SIZE_MAX; }

    Rows rows_;
    mutable std::size_t lastIndex_ = SIZE_MAX;
    mutable const Row* last_ = nullptr;
};

} // namespace data
