#include "platform/data/BlockMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace data {

namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

// From half a huge page on, a block takes a whole one: at most 1 MB more memory
// for 256 page faults fewer.
bool takesHugePages(std::size_t bytes) { return bytes >= hugePage / 2; }

std::size_t roundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

bool overAligned(std::size_t alignment) { return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__; }

// Huge blocks are aligned to a huge page; small ones as operator new aligns them.
class BlockResource final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        if (!takesHugePages(bytes) && overAligned(alignment))
            return ::operator new(bytes, std::align_val_t{alignment});
        return allocateBlockBytes(bytes);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override
    {
        if (!takesHugePages(bytes) && overAligned(alignment))
            ::operator delete(block, std::align_val_t{alignment});
        else
            freeBlockBytes(block, bytes);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

} // namespace

void* allocateBlockBytes(std::size_t bytes)
{
    if (!takesHugePages(bytes))
        return ::operator new(bytes);
    // Mapped one huge page larger, then trimmed to a huge page boundary at both ends.
    const std::size_t size = roundUp(bytes, hugePage);
    void* mapped = mmap(nullptr, size + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = roundUp(start, hugePage);
    const std::uintptr_t end = aligned + size;
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (start + size + hugePage > end)
        munmap(reinterpret_cast<void*>(end), start + size + hugePage - end);
    // Only a hint: where the kernel has no huge pages the block works the same.
    madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void freeBlockBytes(void* block, std::size_t bytes) noexcept
{
    if (!takesHugePages(bytes))
        ::operator delete(block);
    else
        munmap(block, roundUp(bytes, hugePage));
}

std::pmr::memory_resource& blockMemoryResource()
{
    static BlockResource resource;
    return resource;
}

} // namespace data
