#pragma once

#include <cstddef>
#include <memory_resource>
#include <utility>

namespace data {

// Memory for the blocks that hold a query's rows. A block of 1 MB or more is
// mapped on its own in whole huge pages (2 MB), aligned, and offered to the
// kernel as such: keeping a million rows then costs a few thousand page faults
// instead of tens of thousands, which on a virtual machine is most of the price
// of keeping them.
void* allocateBlockBytes(std::size_t bytes);
void freeBlockBytes(void* block, std::size_t bytes) noexcept;

// The same blocks for standard containers; a pool resource on top of it makes
// their small nodes share big blocks.
std::pmr::memory_resource& blockMemoryResource();

// An array of `count` elements of a trivial type in such a block, left unset.
template <class T> class BlockArray {
public:
    BlockArray() = default;
    explicit BlockArray(std::size_t count)
        : data_(static_cast<T*>(allocateBlockBytes(count * sizeof(T)))), count_(count)
    {
    }
    BlockArray(BlockArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), count_(std::exchange(other.count_, 0))
    {
    }
    BlockArray& operator=(BlockArray&& other) noexcept
    {
        if (this != &other) {
            free();
            data_ = std::exchange(other.data_, nullptr);
            count_ = std::exchange(other.count_, 0);
        }
        return *this;
    }
    BlockArray(const BlockArray&) = delete;
    BlockArray& operator=(const BlockArray&) = delete;
    ~BlockArray() { free(); }

    T* get() const { return data_; }
    T& operator[](std::size_t i) const { return data_[i]; }

private:
    void free() noexcept
    {
        if (data_)
            freeBlockBytes(data_, count_ * sizeof(T));
    }

    T* data_ = nullptr;
    std::size_t count_ = 0;
};

} // namespace data
