// Counts heap allocations made by this process, for the zero-allocation targets.
#pragma once
#include <cstdint>

namespace bench {
std::uint64_t allocationCount();

// While on, the call stack of each allocation is kept (the first few dozen,
// in fixed storage). Turning it on forgets the stacks kept before.
void keepAllocationStacks(bool on);
// Writes the kept stacks to stderr as module+offset lines for addr2line.
void printAllocationStacks();
}  // namespace bench
