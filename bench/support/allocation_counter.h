// Counts the heap allocations of the benchmark program, so that a benchmark can report them.
#pragma once

#include <cstdint>

namespace AllocationCounter {
uint64_t Count();
}  // namespace AllocationCounter
