#include "Grammar/Text/Memory.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace grammar {
namespace {

// Touching a long text or a deep stack for the first time, in small pages, costs up to a tenth of a run. Large
// allocations therefore ask for huge pages. That is only advice: nothing but speed depends on it.
constexpr std::size_t hugePageSize = std::size_t{2} << 20;

/// The kernel aligns a mapping whose length, the allocator's own bookkeeping included, is a number of huge pages.
constexpr std::size_t fillHugePages(std::size_t size) {
    constexpr std::size_t bookkeeping = 64;
    return (size + bookkeeping + hugePageSize - 1) / hugePageSize * hugePageSize - bookkeeping;
}

/// Covers every page of the allocation, because `realloc` cannot remap one that the advice has split.
void preferHugePages(void* memory) {
    const std::size_t intoPage = reinterpret_cast<std::uintptr_t>(memory) % getpagesize();
    madvise(static_cast<char*>(memory) - intoPage, intoPage + malloc_usable_size(memory), MADV_HUGEPAGE);
}

}  // namespace

void* reallocate(void* memory, std::size_t size) {
    const bool large = size > hugePageSize;
    for (;;) {
        if (void* moved = std::realloc(memory, large ? fillHugePages(size) : size)) {
            if (large) preferHugePages(moved);
            return moved;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

}  // namespace grammar
