// One libFuzzer target: TALVERIN_FUZZ_ENTRY names the entry it feeds.
#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"
#include "fuzz/entries/fuzz_entries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Parsers may log; at millions of inputs the lines are only noise.
  eng::Log::addSink([](eng::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TALVERIN_FUZZ_ENTRY(data, size);
  return 0;
}
