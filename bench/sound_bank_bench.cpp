// Synthesising the game's sounds, part by part as the loader's frames make them.
#include <benchmark/benchmark.h>

#include "content/sound_bank.h"

namespace {

void BM_SoundBankPart(benchmark::State& state) {
  const auto part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    content::SoundBank bank;
    content::buildSoundBankPart(bank, part);
    benchmark::DoNotOptimize(bank);
  }
}
BENCHMARK(BM_SoundBankPart)->DenseRange(0, content::kSoundBankParts - 1)->Unit(benchmark::kMillisecond);

}  // namespace
