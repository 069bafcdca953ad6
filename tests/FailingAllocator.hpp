#pragma once

// Stands in for the C library's allocator, which `operator new`, GMP and the C library itself all end in. The tests
// link it; the tool has it preloaded, and is given the number in FAIL_ALLOCATION.

/// Has the allocation with this number fail, counting from 1 and from now on; none for 0.
void failAllocation(int number);
