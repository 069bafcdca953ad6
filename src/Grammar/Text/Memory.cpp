#include "Grammar/Text/Memory.hpp"

#include <cstdlib>
#include <new>

namespace grammar {

void* reallocate(void* memory, std::size_t size) {
    for (;;) {
        if (void* moved = std::realloc(memory, size)) return moved;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

}  // namespace grammar
