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
    default: return VariantType::Integer;
    }
}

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
    cells_.release();
    byteBlocks_.clear();
    lastByteBlockSize_ = bytesLeft_ = 0;
    freeBytes_ = nullptr;
    currentValues_.assign(columns, Variant());
    currentRowOf_.assign(columns, noRow);
}

void RowStore::clear()
{
    cells_.clear();
    if (!byteBlocks_.empty()) {
        byteBlocks_.erase(byteBlocks_.begin(), byteBlocks_.end() - 1);
        freeBytes_ = byteBlocks_.back().get();
        bytesLeft_ = lastByteBlockSize_;
    }
    currentRowOf_.assign(columns_, noRow);
}

RowStore::Cell RowStore::cellOf(const sql::ValueView& value, FieldType type)
{
    Cell cell{};
    cell.type = VariantType::Null;
    switch (value.index()) {
    case 1: {
        const std::int64_t v = std::get<std::int64_t>(value);
        cell.type = typeOfInteger(type);
        if (cell.type == VariantType::Integer)
            cell.integer = v;
        else if (cell.type == VariantType::Boolean)
            cell.integer = v != 0;
        else
            cell.number = static_cast<double>(v);
        break;
    }
    case 2: {
        const double v = std::get<double>(value);
        cell.type = typeOfFloat(v, type);
        if (cell.type == VariantType::Integer)
            cell.integer = static_cast<std::int64_t>(v);
        else if (cell.type == VariantType::Boolean)
            cell.integer = v != 0;
        else
            cell.number = v;
        break;
    }
    case 3: {
        const std::string_view text = std::get<std::string_view>(value);
        if (type == FieldType::DateTime)
            if (const auto dateTime = fromIsoText(text)) {
                cell.type = VariantType::DateTime;
                cell.number = *dateTime;
                break;
            }
        return bytesCell(text.data(), text.size(), VariantType::Text);
    }
    case 4: {
        const auto bytes = std::get<std::span<const unsigned char>>(value);
        return bytesCell(reinterpret_cast<const char*>(bytes.data()), bytes.size(), VariantType::Blob);
    }
    }
    return cell;
}

RowStore::Cell RowStore::bytesCell(const char* data, std::size_t size, VariantType type)
{
    Cell cell{};
    cell.type = type;
    cell.size = static_cast<std::uint32_t>(size); // the driver's sizes are ints
    char* kept = keepBytes(size);
    if (size > 0)
        std::memcpy(kept, data, size);
    cell.bytes = kept;
    return cell;
}

char* RowStore::keepBytes(std::size_t size)
{
    if (size > bytesLeft_) {
        const std::size_t next = std::clamp(lastByteBlockSize_ * 2, firstByteBlock, largestByteBlock);
        lastByteBlockSize_ = std::max(next, size);
        byteBlocks_.push_back(std::make_unique_for_overwrite<char[]>(lastByteBlockSize_));
        freeBytes_ = byteBlocks_.back().get();
        bytesLeft_ = lastByteBlockSize_;
    }
    char* kept = freeBytes_;
    freeBytes_ += size;
    bytesLeft_ -= size;
    return kept;
}

Variant RowStore::value(std::size_t row, std::size_t column) const
{
    const Cell& cell = cells_[row * columns_ + column];
    switch (cell.type) {
    case VariantType::Integer: return cell.integer;
    case VariantType::Float: return cell.number;
    case VariantType::Text: return std::string(cell.bytes, cell.size);
    case VariantType::DateTime: return Variant::dateTime(cell.number);
    case VariantType::Boolean: return cell.integer != 0;
    case VariantType::Blob: return Blob(cell.bytes, cell.bytes + cell.size);
    case VariantType::Null: break;
    }
    return {};
}

const Variant& RowStore::current(std::size_t row, std::size_t column) const
{
    if (currentRowOf_[column] != row) {
        currentValues_[column] = value(row, column);
        currentRowOf_[column] = row;
    }
    return currentValues_[column];
}

} // namespace data
