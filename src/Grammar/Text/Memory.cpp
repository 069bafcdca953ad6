#include "Grammar/Text/Memory.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace grammar {
namespace {

constexpr std::size_t hugePageSize = std::size_t{2} << 20;

/// Touching a large tree's memory for the first time, in small pages, costs as much as parsing it. This is only
/// advice. It covers every page of the allocation, because `realloc` cannot remap one that has been split.
void preferHugePages(void* memory) {
    const std::size_t intoPage = reinterpret_cast<std::uintptr_t>(memory) % getpagesize();
    madvise(static_cast<char*>(memory) - intoPage, intoPage + malloc_usable_size(memory), MADV_HUGEPAGE);
}

}  // namespace

void* reallocate(void* memory, std::size_t size) {
    for (;;) {
        if (void* moved = std::realloc(memory, size)) {
            if (size > hugePageSize) preferHugePages(moved);
            return moved;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

}  // namespace grammar
