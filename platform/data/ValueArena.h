#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/data/Variant.h"

namespace data {

// Storage for the values of a query's rows: spans carved from large blocks, so
// fetching a row costs no allocation of its own. Spans stay valid until clear();
// nothing is freed one row at a time.
class ValueArena {
public:
    std::span<Variant> allocate(std::size_t count);
    void clear();

private:
    // Blocks double from small (a query of a few rows stays cheap) to large.
    static constexpr std::size_t firstBlockValues = 256;
    static constexpr std::size_t largestBlockValues = 64 * 1024;

    std::vector<std::unique_ptr<Variant[]>> blocks_;
    std::size_t used_ = 0; // of the last block
    std::size_t lastBlockSize_ = 0;
};

} // namespace data
