/*
 * Keeps the values of fetched rows packed: each value is a type tag and a payload at the same
 * index in two parallel sequences, with the bytes of text and blobs in shared blocks that payloads
 * point into. Values are appended one at a time and found again by row and column arithmetic, so a
 * row must be written whole, in column order. Reading builds a Variant from the tag and payload.
 * The column count set by a reset governs that arithmetic, so the reset comes before the first
 * write.
 */
#include "platform/data/RowStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/data/DateTime.h"

namespace data {

namespace {

constexpr std::size_t noRow = SIZE_MAX;

// The type a number read from the database takes in a field of `type`.
VariantType typeOfInteger(FieldType type)
{
    switch (type) {
    case FieldType::Float: return VariantType::Float;
    case FieldType::DateTime: return VariantType::DateTime;
    case FieldType::Boolean: return VariantType::Boolean;
    // Other field types, text included, keep the number as an integer rather than converting it.
    default: return VariantType::Integer;
    }
}

// A whole number in an integer field becomes an Integer (3.0), while 3.5 stays a Float so its
// fraction survives. The 9e18 bound lies below the int64 limit of about 9.22e18, which keeps the
// later cast defined; NaN and infinities fail the test too.
VariantType typeOfFloat(double value, FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return std::trunc(value) == value && std::fabs(value) < 9e18 ? VariantType::Integer
                                                                      : VariantType::Float;
    case FieldType::DateTime: return VariantType::DateTime;
    case FieldType::Boolean: return VariantType::Boolean;
    default: return VariantType::Float;
    }
}

} // namespace

void RowStore::reset(std::size_t columns)
{
    columns_ = columns;
    views_.assign(columns, sql::ValueView{});
    types_.release();
    payloads_.release();
    byteBlocks_.clear();
    lastByteBlockSize_ = bytesLeft_ = 0;
    freeBytes_ = nullptr;
    currentValues_.assign(columns, Variant());
    currentRowOf_.assign(columns, noRow);
}

// Drops the rows but keeps the column count and the newest byte block, which is refilled from its
// start. Payload pointers obtained earlier must not be used afterwards.
void RowStore::clear()
{
    types_.clear();
    payloads_.clear();
    if (!byteBlocks_.empty()) {
        byteBlocks_.erase(byteBlocks_.begin(), byteBlocks_.end() - 1);
        freeBytes_ = byteBlocks_.back().get();
        bytesLeft_ = lastByteBlockSize_;
    }
    // Row numbers start again from 0, so a remembered number could otherwise match a different
    // row.
    currentRowOf_.assign(columns_, noRow);
}

void RowStore::write(const sql::ValueView& value, FieldType type)
{
    // Both sequences grow for every value, null included, or later tags and payloads would no
    // longer line up.
    VariantType& kept = types_.append();
    Payload& payload = payloads_.append();
    // The case numbers are positions of the alternatives in ValueView and must follow its order;
    // std::get throws on a mismatch.
    switch (value.index()) {
    case 1: {
        const std::int64_t v = std::get<std::int64_t>(value);
        kept = typeOfInteger(type);
        if (kept == VariantType::Integer)
            payload.integer = v;
        else if (kept == VariantType::Boolean)
            payload.integer = v != 0;
        else
            payload.number = static_cast<double>(v);
        return;
    }
    case 2: {
        const double v = std::get<double>(value);
        kept = typeOfFloat(v, type);
        if (kept == VariantType::Integer)
            payload.integer = static_cast<std::int64_t>(v);
        else if (kept == VariantType::Boolean)
            payload.integer = v != 0;
        else
            payload.number = v;
        return;
    }
    case 3: {
        const std::string_view text = std::get<std::string_view>(value);
        if (type == FieldType::DateTime)
            if (const auto dateTime = fromIsoText(text)) {
                kept = VariantType::DateTime;
                payload.number = *dateTime;
                return;
            }
        // Text in a date field that does not parse as a date is kept as text.
        kept = VariantType::Text;
        payload.bytes = keepBytes(text.data(), text.size());
        return;
    }
    case 4: {
        const auto bytes = std::get<std::span<const unsigned char>>(value);
        kept = VariantType::Blob;
        payload.bytes = keepBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return;
    }
    default: kept = VariantType::Null;
    }
}

const char* RowStore::keepBytes(const char* data, std::size_t size)
{
    const std::size_t needed = sizeof(Length) + size;
    if (needed > bytesLeft_) {
        // Block sizes double between the two limits, but a value larger than that gets a block of
        // exactly its own size. What was left in the previous block stays unused.
        const std::size_t next = std::clamp(lastByteBlockSize_ * 2, firstByteBlock, largestByteBlock);
        lastByteBlockSize_ = std::max(next, needed);
        byteBlocks_.emplace_back(lastByteBlockSize_);
        freeBytes_ = byteBlocks_.back().get();
        bytesLeft_ = lastByteBlockSize_;
    }
    char* kept = freeBytes_;
    const auto length = static_cast<Length>(size);
    // Values are packed without padding, so the length may be unaligned and is copied bytewise
    // here and in lengthAt.
    std::memcpy(kept, &length, sizeof length);
    if (size > 0)
        std::memcpy(kept + sizeof length, data, size);
    freeBytes_ += needed;
    bytesLeft_ -= needed;
    return kept;
}

RowStore::Length RowStore::lengthAt(const char* bytes)
{
    Length length;
    std::memcpy(&length, bytes, sizeof length);
    return length;
}

Variant RowStore::value(std::size_t row, std::size_t column) const
{
    Variant value;
    // Cells lie row after row: with 4 columns, row 2, column 1 is cell 2 * 4 + 1 = 9.
    read(row * columns_ + column, value);
    return value;
}

void RowStore::read(std::size_t at, Variant& into) const
{
    const Payload& payload = payloads_[at];
    switch (types_[at]) {
    case VariantType::Integer: into.assignInteger(payload.integer); return;
    case VariantType::Float: into.assignFloat(payload.number); return;
    case VariantType::Text:
        into.assignText(std::string_view(payload.bytes + sizeof(Length), lengthAt(payload.bytes)));
        return;
    case VariantType::DateTime: into.assignDateTime(payload.number); return;
    case VariantType::Boolean: into.assignBoolean(payload.integer != 0); return;
    case VariantType::Blob: {
        const char* bytes = payload.bytes + sizeof(Length);
        into = Blob(bytes, bytes + lengthAt(payload.bytes));
        return;
    }
    case VariantType::Null: into = Variant(); return;
    }
}

} // namespace data
