/*
 * Replaces the global operator new and delete so that allocations through them bump an atomic
 * counter and, on a thread that asked for it, leave their call stack in a fixed table. Callers
 * read the counter before and after the work and subtract.
 */
#include "bench/alloc_counter.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> allocations{0};

// Stacks are kept without allocating, and only from the thread that asked.
constexpr int kStacks = 64;
constexpr int kDepth = 24;
struct Stack {
  void* frames[kDepth];
  int depth;
  std::size_t size;
};
Stack stacks[kStacks];
int stackCount = 0;
thread_local bool keepingHere = false;

void keepStack(std::size_t size) {
  if (!keepingHere) return;
  if (stackCount < kStacks) {
    Stack& s = stacks[stackCount];
    s.depth = backtrace(s.frames, kDepth);
    s.size = size;
  }
  // Goes on counting when the table is full, so the printer can tell what is missing: 70
  // allocations keep 64 stacks and report 6 more.
  ++stackCount;
}
}  // namespace

std::uint64_t bench::allocationCount() { return allocations.load(std::memory_order_relaxed); }

void bench::keepAllocationStacks(bool on) {
  if (on) {
    // The first backtrace loads the unwinder, which allocates: do it before counting.
    static void* warmUp[1];
    static const int loaded = backtrace(warmUp, 1);
    (void)loaded;
    stackCount = 0;
  }
  keepingHere = on;
}

void bench::printAllocationStacks() {
  for (int i = 0; i < stackCount && i < kStacks; ++i) {
    std::fprintf(stderr, "allocation of %zu bytes:\n", stacks[i].size);
    // backtrace_symbols_fd writes straight to descriptor 2, past stdio, so the heading is flushed
    // first to stay above its stack.
    std::fflush(stderr);
    backtrace_symbols_fd(stacks[i].frames, stacks[i].depth, 2);
  }
  if (stackCount > kStacks) std::fprintf(stderr, "(%d more not kept)\n", stackCount - kStacks);
}

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  keepStack(size);
  // malloc(0) may return null, which would pass for a failure here, so a size of zero asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
