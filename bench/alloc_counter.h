// Counts heap allocations made by this process, for the zero-allocation targets.
#pragma once
#include <cstdint>

namespace bench {
std::uint64_t allocationCount();
}
