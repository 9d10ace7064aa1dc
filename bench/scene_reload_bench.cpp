// The return to the menu after a run: the game scene unloaded and built again
// in one frame. Reports the logic time and heap allocations of that frame, and
// of the very first build at start-up (a fresh app each time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/app.h"
#include "bench/alloc_counter.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kGameScene = 1;

// Frames until the game scene is the active one (the loader comes first).
void reachGame(app::App& app) {
  for (int i = 0; i < 600 && app.world().scenes().activeIndex() != kGameScene; ++i) app.frame(kFrame);
}

void BM_GameSceneReload(benchmark::State& state) {
  app::AppConfig cfg;
  cfg.seed = 7;
  app::App app(cfg);
  reachGame(app);
  if (app.world().scenes().activeIndex() != kGameScene) {
    state.SkipWithError("the game scene never started");
    return;
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 5; ++i) app.frame(kFrame);
    app.world().scenes().load(kGameScene);
    const std::uint64_t before = bench::allocationCount();
    state.ResumeTiming();
    app.frame(kFrame);  // the frame the scene is rebuilt in
    allocations = bench::allocationCount() - before;
  }
  state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_GameSceneReload)->Unit(benchmark::kMillisecond)->Iterations(200);

// The first build at start-up, on a fresh app: what the loader's last frame costs.
void BM_GameSceneFirstBuild(benchmark::State& state) {
  double worstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app::AppConfig cfg;
    cfg.seed = 7;
    auto app = std::make_unique<app::App>(cfg);
    state.ResumeTiming();
    for (int i = 0; i < 600 && app->world().scenes().activeIndex() != kGameScene; ++i) {
      const auto start = std::chrono::steady_clock::now();
      app->frame(kFrame);
      worstMs = std::max(
          worstMs,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = worstMs;
}
BENCHMARK(BM_GameSceneFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
