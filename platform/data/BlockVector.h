#pragma once

#include <bit>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace data {

// An append-only sequence stored in blocks that never move: block 0 holds
// `FirstBlock` elements and each later block as many as all before it. So
// appending never copies what is stored, memory is touched only as elements
// arrive, and a short sequence stays small. For trivial types only: a block's
// slots are left unset until written.
template <class T, std::size_t FirstBlock = 64> class BlockVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(std::has_single_bit(FirstBlock));

public:
    std::size_t size() const { return size_; }

    // A new last element, unset until the caller writes it.
    T& append()
    {
        const std::size_t block = blockOf(size_);
        if (block == blocks_.size())
            blocks_.push_back(std::make_unique_for_overwrite<T[]>(blockSize(block)));
        return blocks_[block][size_++ - blockStart(block)];
    }

    const T& operator[](std::size_t i) const
    {
        const std::size_t block = blockOf(i);
        return blocks_[block][i - blockStart(block)];
    }

    // Empty, keeping the blocks for what comes next.
    void clear() { size_ = 0; }
    // Empty, with the blocks freed.
    void release()
    {
        blocks_.clear();
        size_ = 0;
    }

private:
    static std::size_t blockOf(std::size_t i) { return std::bit_width(i / FirstBlock); }
    static std::size_t blockStart(std::size_t block) { return block == 0 ? 0 : FirstBlock << (block - 1); }
    static std::size_t blockSize(std::size_t block) { return block == 0 ? FirstBlock : blockStart(block); }

    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

} // namespace data
