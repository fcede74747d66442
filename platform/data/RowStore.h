#pragma once

#include <cstdint>
#include <vector>

#include "platform/data/BlockMemory.h"
#include "platform/data/BlockVector.h"
#include "platform/data/FieldType.h"
#include "platform/data/Variant.h"
#include "platform/sql/Statement.h"

namespace data {

// The values of the rows a query has fetched, packed: per value a type byte and
// eight bytes holding a number, a date-time or the place of a text's or blob's
// bytes, which are kept (after their length) in blocks of their own. A row is
// written once, from the statement's current result row, and never changes;
// its values become Variants only when read. So a fetch allocates nothing of
// its own and nothing stored is ever copied.
//
// Rows are numbered from 0 in the order they were added. `current` keeps the
// Variants of one row, the last it was asked for, so the fields of a record
// can be read by reference; those references hold until `current` reads
// another row or the store is cleared.
class RowStore {
public:
    // Forgets every row and frees their memory; rows to come have `columns` values.
    void reset(std::size_t columns);
    // Forgets every row but keeps the memory for the next ones.
    void clear();

    // Adds the statement's current row; each value is kept as a field of type
    // typeOf(column) holds it. Returns the row's number.
    template <class TypeOf> std::size_t append(const sql::Statement& statement, TypeOf typeOf)
    {
        statement.columnViews(views_);
        for (std::size_t column = 0; column < columns_; ++column)
            write(views_[column], typeOf(column));
        return rowCount() - 1;
    }

    std::size_t rowCount() const { return columns_ == 0 ? 0 : types_.size() / columns_; }
    Variant value(std::size_t row, std::size_t column) const;
    const Variant& current(std::size_t row, std::size_t column) const
    {
        if (currentRowOf_[column] != row) {
            read(row * columns_ + column, currentValues_[column]);
            currentRowOf_[column] = row;
        }
        return currentValues_[column];
    }

private:
    union Payload {
        std::int64_t integer; // also a boolean, as 0 or 1
        double number;        // also a date-time
        const char* bytes;    // a text's or blob's length, then its bytes
    };
    using Length = std::uint32_t; // the driver's lengths are ints

    void write(const sql::ValueView& value, FieldType type);
    const char* keepBytes(const char* data, std::size_t size);
    static Length lengthAt(const char* bytes);
    // Sets `into` to the value at `at`; a text reuses the buffer `into` holds.
    void read(std::size_t at, Variant& into) const;

    std::size_t columns_ = 0;
    std::vector<sql::ValueView> views_; // of the row being added
    // Value after value, row after row.
    BlockVector<VariantType> types_;
    BlockVector<Payload> payloads_;

    // A value's bytes never span two blocks; blocks grow up to a limit.
    static constexpr std::size_t firstByteBlock = 1024;
    static constexpr std::size_t largestByteBlock = 2 * 1024 * 1024; // a huge page
    std::vector<BlockArray<char>> byteBlocks_;
    std::size_t lastByteBlockSize_ = 0;
    char* freeBytes_ = nullptr; // in the last block
    std::size_t bytesLeft_ = 0;

    // The Variants `current` has built, and the row each was built for.
    mutable std::vector<Variant> currentValues_;
    mutable std::vector<std::size_t> currentRowOf_;
};

} // namespace data
