#pragma once

#include <bit>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/data/BlockMemory.h"

namespace data {

// An append-only sequence stored in blocks that never move: block 0 holds
// `FirstBlock` elements and each later block as many as all before it. So
// appending never copies what is stored, memory is touched only as elements
// arrive, a short sequence stays small, and a long one lives in huge pages
// (BlockMemory.h). For trivial types only: a block's slots are left unset until
// written.
template <class T, std::size_t FirstBlock = 64> class BlockVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(std::has_single_bit(FirstBlock));

public:
    std::size_t size() const { return size_; }

    // A new last element, unset until the caller writes it.
    T& append()
    {
        if (next_ == blockEnd_)
            startBlock();
        ++size_;
        return *next_++;
    }

    const T& operator[](std::size_t i) const
    {
        const std::size_t block = blockOf(i);
        return blocks_[block][i - blockStart(block)];
    }

    // Empty, keeping the blocks for what comes next.
    void clear()
    {
        size_ = 0;
        next_ = blockEnd_ = nullptr;
    }
    // Empty, with the blocks freed.
    void release()
    {
        clear();
        blocks_.clear();
    }

private:
    static std::size_t blockOf(std::size_t i) { return std::bit_width(i / FirstBlock); }
    static std::size_t blockStart(std::size_t block) { return block == 0 ? 0 : FirstBlock << (block - 1); }
    static std::size_t blockSize(std::size_t block) { return block == 0 ? FirstBlock : blockStart(block); }

    // At a block's end: appending goes on in the block after it, made if need be.
    void startBlock()
    {
        const std::size_t block = blockOf(size_);
        if (block == blocks_.size())
            blocks_.emplace_back(blockSize(block));
        next_ = blocks_[block].get();
        blockEnd_ = next_ + blockSize(block);
    }

    std::vector<BlockArray<T>> blocks_;
    std::size_t size_ = 0;
    T* next_ = nullptr; // where append writes, in the last block started
    T* blockEnd_ = nullptr;
};

} // namespace data
