/*
 * Takes the place of malloc, calloc and realloc and passes requests on to the C library's own
 * entry points, except where a countdown shared by all three runs out. The count comes from the
 * environment at start-up or from failAllocation.
 */
#include "FailingAllocator.hpp"

#include <cerrno>
#include <cstdlib>

namespace {

const char* const asked = std::getenv("FAIL_ALLOCATION");
int countdown = asked != nullptr ? std::atoi(asked) : 0;

bool failsNow() {
    if (countdown == 0) return false;
    // With 2, the first request leaves 1 and goes through; the second leaves 0 and fails.
    if (--countdown > 0) return false;
    errno = ENOMEM;
    return true;
}

}  // namespace

void failAllocation(int number) { countdown = number; }

extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier): the C library's names for its own
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(std::size_t size) noexcept { return failsNow() ? nullptr : __libc_malloc(size); }
void* calloc(std::size_t count, std::size_t size) noexcept { return failsNow() ? nullptr : __libc_calloc(count, size); }
void* realloc(void* memory, std::size_t size) noexcept { return failsNow() ? nullptr : __libc_realloc(memory, size); }
}
