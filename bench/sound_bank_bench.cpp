// Synthesising the game's sounds: all at once, and a share of a frame at a time as
// the loader and the game scene's first frames make them (frames taken, longest one).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "content/sound_bank.h"

namespace {

void BM_SoundBankWhole(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(content::buildSoundBank());
}
BENCHMARK(BM_SoundBankWhole)->Unit(benchmark::kMillisecond);

void BM_SoundBankInFrames(benchmark::State& state) {
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    content::SoundBankSynthesis synthesis;
    frames = 0;
    for (bool done = false; !done; ++frames) {
      const auto start = std::chrono::steady_clock::now();
      done = synthesis.makeFor(content::kSoundBankMsPerFrame);
      longest = std::max(
          longest,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["frames"] = frames;
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_SoundBankInFrames)->Unit(benchmark::kMillisecond);

}  // namespace
