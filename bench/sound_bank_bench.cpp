// Synthesising the game's sounds, part by part as the loader's frames make them.
#include <benchmark/benchmark.h>

#include "engine/audio/sound_bank.h"

namespace {

void BM_SoundBankPart(benchmark::State& state) {
  const auto part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    eng::SoundBank bank;
    eng::buildSoundBankPart(bank, part);
    benchmark::DoNotOptimize(bank);
  }
}
BENCHMARK(BM_SoundBankPart)->DenseRange(0, eng::kSoundBankParts - 1)->Unit(benchmark::kMillisecond);

}  // namespace
