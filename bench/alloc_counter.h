// Counts heap allocations made by this process, for the zero-allocation targets.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

std::uint64_t allocationCount();

// While on, the call stack of each allocation is kept (the first few dozen,
// in fixed storage). Turning it on forgets the stacks kept before.
void keepAllocationStacks(bool on);
// Writes the kept stacks to stderr as module+offset lines for addr2line.
void printAllocationStacks();

// Runs `step` once per iteration of the benchmark's timed loop; the heap allocations per iteration.
template <class Step>
double allocationsPerIteration(benchmark::State& state, Step&& step) {
  const std::uint64_t before = allocationCount();
  for (auto _ : state) step();
  const auto iterations = state.iterations();
  return iterations ? static_cast<double>(allocationCount() - before) / static_cast<double>(iterations) : 0;
}

}  // namespace bench
