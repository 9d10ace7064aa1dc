// A boss step in play: three blades on their timelines over a stack of 40
// bills, with the whole game UI, the hand cycling through grabs. Reports the
// logic cost of a frame (p50, p99) and the heap allocations of quiet frames:
// no text on screen changed and no bill was collected (a grab whose shout finds
// no free lane ends it at once, so nothing new shows in that frame). With TALVERIN_TRACE_QUIET_ALLOCATIONS
// set, it prints the call stack of each of those allocations (addr2line -Cfipe on the bench turns the offsets
// into code lines in a build with -g).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench/alloc_counter.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "hazards/guillotine_controller.h"
#include "platform/haptics.h"
#include "platform/services.h"
#include "run/arm_outfit.h"
#include "run/game_controller.h"
#include "run/round_steps.h"

using run::GameController;

namespace {

constexpr float kFrame = 1.0f / 60;

// Every text on screen with the label that shows it: a new label showing the
// same words as one just gone is a change too.
std::string shownTexts(eng::World& world) {
  std::vector<eng::ui::ShownText> texts;
  eng::ui::visibleTexts(world, texts);
  std::string all;
  for (auto& t : texts)
    all += std::to_string(reinterpret_cast<std::uintptr_t>(t.text)) + ':' + t.text->text + '\n';
  return all;
}

// Haptics as on a phone: each pulse goes to the motor and nothing is kept. The
// local stand-in records every pulse for tests, a log that grows all game long.
class MotorHaptics final : public platform::Haptics {
 protected:
  void playImpact(platform::ImpactStyle) override {}
  void playNotification(platform::NotificationType) override {}
  void playSelection() override {}
};

void useMotorHaptics(eng::World& world) {
  auto& haptics = platform::services(world).haptics;
  auto motor = std::make_unique<MotorHaptics>();
  motor->enabled = !haptics || haptics->enabled;
  haptics = std::move(motor);
}

// Plays until a boss step with three blades and forty bills is in view.
GameController* bossStep(app::App& app) {
  eng::World& world = app.world();
  for (int i = 0; i < 120 && !run::findGameController(world); ++i) app.frame(kFrame);
  GameController* gc = run::findGameController(world);
  if (!gc) return nullptr;
  app.frame(kFrame);
  if (auto* play = eng::ui::findButton(world, "PlayButton"))
    world.module<eng::ui::EventSystem>().click(*play);
  for (int tries = 0; tries < 50; ++tries) {
    gc->runState().roundStep = gc->runState().stepsInRound;
    run::RoundSteps& steps = *gc->roundSteps();
    while (steps.billCount() > 0)
      if (eng::Object* bill = steps.takeTopBill()) world.destroy(*bill);
    gc->cancelInvoke();
    steps.InitRoundStep();
    if (gc->guillotine->blades.size() == 3 && steps.billCount() == 40) break;
  }
  for (int i = 0; i < 180 && gc->guillotine->hide; ++i) app.frame(kFrame);
  return gc;
}

// Argument 1: the hand grabs on a tap every twelve frames; 0: it waits while the blades fall.
void BM_BossStepFrame(benchmark::State& state) {
  const bool tapping = state.range(0) != 0;
  app::AppConfig cfg;
  cfg.seed = 7;
  app::App app(cfg);
  GameController* gc = bossStep(app);
  if (!gc || gc->guillotine->blades.size() != 3) {
    state.SkipWithError("no boss step with three blades");
    return;
  }
  eng::World& world = app.world();
  auto& input = world.module<eng::Input>();
  useMotorHaptics(world);
  // The hand never dies here (the blades cut only the "Player" part): the benchmark measures play.
  if (eng::Object* cutArm = gc->outfit()->cutArm()) cutArm->setTag("Untagged");

  const bool trace = std::getenv("TALVERIN_TRACE_QUIET_ALLOCATIONS") != nullptr;
  std::vector<double> micros;
  std::vector<std::uint64_t> quietAllocations;
  std::string before = shownTexts(world);
  int frame = 0;
  for (auto _ : state) {
    if (tapping && frame % 12 == 0) input.pointerDown(540, 1220);
    if (tapping && frame % 12 == 1) input.pointerUp(540, 1220);
    // A new stack before this one runs out keeps the step going.
    if (gc->roundSteps()->billCount() < 5) {
      state.PauseTiming();
      gc->roundSteps()->layBills(30);
      state.ResumeTiming();
    }
    const auto score = gc->score();
    const std::uint64_t allocations = bench::allocationCount();
    if (trace) bench::keepAllocationStacks(true);
    const auto start = std::chrono::steady_clock::now();
    app.frame(kFrame);
    const auto end = std::chrono::steady_clock::now();
    if (trace) bench::keepAllocationStacks(false);
    const std::uint64_t made = bench::allocationCount() - allocations;
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    state.PauseTiming();
    std::string after = shownTexts(world);
    const bool quiet = after == before && gc->score() == score;
    if (quiet) quietAllocations.push_back(made);
    if (trace && quiet && made > 0) {
      std::fprintf(stderr, "quiet frame %d made %llu allocations\n", frame,
                   static_cast<unsigned long long>(made));
      bench::printAllocationStacks();
    }
    before = std::move(after);
    ++frame;
    state.ResumeTiming();
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) {
    return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
  };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["quiet_frames"] = static_cast<double>(quietAllocations.size());
  std::uint64_t worst = 0, total = 0;
  for (auto a : quietAllocations) {
    worst = std::max(worst, a);
    total += a;
  }
  state.counters["quiet_allocs_max"] = static_cast<double>(worst);
  state.counters["quiet_allocs_mean"] =
      quietAllocations.empty() ? 0.0
                               : static_cast<double>(total) / static_cast<double>(quietAllocations.size());
  state.counters["score"] = gc->runState().score;
}
BENCHMARK(BM_BossStepFrame)->Arg(1)->Arg(0)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
