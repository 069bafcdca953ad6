#pragma once

#include <cstddef>

namespace grammar {

/// `std::realloc` that fails as `operator new` does: through the new-handler, or else with `std::bad_alloc`.
/// The memory goes back through `std::free`.
void* reallocate(void* memory, std::size_t size);

}  // namespace grammar
