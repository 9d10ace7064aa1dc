// Per-frame cost of the engine core with 1,000 to 100,000 active objects, each with one
// per-frame component, and the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/core/world.h"

namespace {

struct Spinner : eng::ComponentOf<Spinner> {
  float angle = 0;
  void onUpdate() override {
    angle += 90.0f * world().time().deltaTime;
    if (angle > 360.0f) angle -= 360.0f;
  }
};

void BM_EngineFrameObjects(benchmark::State& state) {
  eng::World world;
  const auto kObjects = static_cast<int>(state.range(0));
  for (int i = 0; i < kObjects; ++i) world.createObject("o").addComponent<Spinner>();
  for (int i = 0; i < 120; ++i) world.tick(1.0f / 60);  // settle: starts done, vectors sized
  state.counters["allocs_per_frame"] = bench::allocationsPerIteration(state, [&] { world.tick(1.0f / 60); });
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrameObjects)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
