/*
 * Serves requests by advancing a position in the last block, adding another block when one does
 * not fit and leaving the old tail unused.
 */
#include "platform/data/ValueArena.h"

#include <algorithm>

namespace data {

std::span<Variant> ValueArena::allocate(std::size_t count)
{
    if (used_ + count > lastBlockSize_) {
        const std::size_t next = lastBlockSize_ == 0 ? firstBlockValues
                                                     : std::min(lastBlockSize_ * 2, largestBlockValues);
        // A request above the planned size gets a block that holds it whole, since a span cannot
        // cross blocks.
        lastBlockSize_ = std::max(next, count);
        blocks_.push_back(std::make_unique<Variant[]>(lastBlockSize_));
        used_ = 0;
    }
    const std::span<Variant> values(blocks_.back().get() + used_, count);
    used_ += count;
    return values;
}

void ValueArena::clear()
{
    blocks_.clear();
    used_ = lastBlockSize_ = 0;
}

} // namespace data
