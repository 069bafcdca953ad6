/*
 * Checks that print the broken law to stderr and abort, which a fuzzer reports as a crash.
 */
#pragma once

#include <cstdio>
#include <cstdlib>

#include "Grammar/Abs/ConstructorForm.hpp"
#include "Grammar/Abs/Reader.hpp"

namespace grammar {

inline void require(bool holds, const char* law) {
    if (holds) return;
    std::fprintf(stderr, "broken law: %s\n", law);
    std::abort();
}

template <class T>
void requireOnly(const std::optional<Parses<T>>& parses, const T& value) {
    require(parses && parses->value == value, "what is written reads back equal");
    // The first law ignores the count, so an ambiguous or partly read text is caught here.
    require(parses && parses->count == 1 && parses->rest.empty(), "what is written has one parse, with nothing left");
}

}  // namespace grammar
