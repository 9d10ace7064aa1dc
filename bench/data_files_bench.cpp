// Start-up with big settings files: a remote_values.json of 80,000 keys read by the analytics
// service, and a dump of a store of 300,000 preferences (what a replay of such a journal ends in).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/core/json.h"
#include "services/local_analytics.h"
#include "tests/support/temp_dir.h"

namespace {

std::string bigObject(int keys) {
  std::string text = "{";
  for (int i = 0; i < keys; ++i)
    text += (i ? ",\"key" : "\"key") + std::to_string(i) + "\":\"value" + std::to_string(i) + "\"";
  return text + "}";
}

void BM_RemoteValuesOf80000Keys(benchmark::State& state) {
  test::TempDir dir;
  std::ofstream(dir.path() + "/remote_values.json") << bigObject(80000);
  for (auto _ : state) {
    services::LocalAnalytics analytics(dir.path());
    analytics.initialize();
    benchmark::DoNotOptimize(analytics.remoteValue("key79999"));
  }
}
BENCHMARK(BM_RemoteValuesOf80000Keys)->Unit(benchmark::kMillisecond);

void BM_ObjectOf300000KeysBuiltAndWritten(benchmark::State& state) {
  for (auto _ : state) {
    eng::Json prefs = eng::Json::object();
    for (int i = 0; i < 300000; ++i) prefs.append("k" + std::to_string(i), i);
    benchmark::DoNotOptimize(prefs.dump().size());
  }
}
BENCHMARK(BM_ObjectOf300000KeysBuiltAndWritten)->Unit(benchmark::kMillisecond);

}  // namespace
