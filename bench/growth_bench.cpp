// How the engine's costs grow: a frame of N idle objects (and N of them
// inactive), a physics step with N bills awake among fixed and kinematic
// scenery, and a step with N bills in one overlapping stack (a refill).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A component with no per-frame step: a mesh, a collider, an image.
struct Still : eng::ComponentOf<Still> {};

// Objects whose components have no step: what most of a scene is.
void BM_FrameIdleObjects(benchmark::State& state) {
  eng::World world;
  const auto n = static_cast<int>(state.range(0));
  const bool inactive = state.range(1) != 0;
  for (int i = 0; i < n; ++i) {
    eng::Object& o = world.createObject("o");
    o.addComponent<Still>();
    o.setPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    if (inactive) o.setActive(false);
  }
  world.tick(kFrame);
  for (auto _ : state) world.tick(kFrame);
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameIdleObjects)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"objects", "inactive"})
    ->Unit(benchmark::kMicrosecond);

// A table of fixed boxes and a ring of kinematic blades over it: scenery that never moves by physics.
void addScenery(eng::World& world) {
  eng::Object& floor = world.createObject("floor");
  floor.setPosition({0, -0.5f, 0});
  floor.addComponent<eng::BoxCollider>().size = {60, 1, 60};
  for (int i = 0; i < 60; ++i) {
    eng::Object& post = world.createObject("post");
    post.setPosition({static_cast<float>(i % 10) * 2 - 9, 1, static_cast<float>(i / 10) * 2 - 5});
    post.addComponent<eng::BoxCollider>().size = {0.3f, 2, 0.3f};
    eng::Object& blade = world.createObject("blade");
    blade.setPosition({static_cast<float>(i % 10) * 2 - 9, 2.2f, static_cast<float>(i / 10) * 2 - 5});
    blade.addComponent<eng::BoxCollider>().size = {2.2f, 0.2f, 0.4f};
    blade.addComponent<eng::Rigidbody>().setKinematic(true);
  }
}

// Bills scattered over the table, kept awake: cuts and payouts in flight.
void BM_PhysicsAwakeBills(benchmark::State& state) {
  eng::World world;
  eng::Physics& physics = world.addModule(std::make_unique<eng::Physics>());
  physics.timeToSleep = 1e9f;
  addScenery(world);
  const auto n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    eng::Object& bill = world.createObject("bill");
    bill.setPosition({static_cast<float>(i % 8) * 2.5f - 9, 0.1f + 0.25f * static_cast<float>(i / 8), 6});
    bill.addComponent<eng::BoxCollider>().size = {1.6f, 0.2f, 0.8f};
    bill.addComponent<eng::Rigidbody>();
  }
  for (int i = 0; i < 120; ++i) world.tick(kFrame);
  for (auto _ : state) physics.onFixedStep(world, 0.02f);
  state.counters["awake"] = static_cast<double>(physics.awakeBodyCount());
}
BENCHMARK(BM_PhysicsAwakeBills)->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

// Bills dropped into one stack all at once, every one overlapping the next: a refill's first steps.
// Each bill overlaps a few neighbours, so contact points (and the solver's work) grow with the bills.
void BM_PhysicsOverlappingRefill(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<eng::World>();
    eng::Physics& physics = world->addModule(std::make_unique<eng::Physics>());
    addScenery(*world);
    for (int i = 0; i < n; ++i) {
      eng::Object& bill = world->createObject("bill");
      bill.setPosition({0, 3 + 0.05f * static_cast<float>(i), 6});
      bill.addComponent<eng::BoxCollider>().size = {1.6f, 0.2f, 0.8f};
      bill.addComponent<eng::Rigidbody>();
    }
    world->tick(kFrame);
    state.ResumeTiming();
    physics.onFixedStep(*world, 0.02f);
    state.PauseTiming();
    state.counters["contact_points"] = static_cast<double>(physics.contactPointCount());
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PhysicsOverlappingRefill)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A stack of N resting bills destroyed in one frame (a scene unload, a stack cleared).
void BM_PhysicsRemoveStack(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<eng::World>();
    world->addModule(std::make_unique<eng::Physics>());
    addScenery(*world);
    std::vector<eng::Object*> bills;
    for (int i = 0; i < n; ++i) {
      eng::Object& bill = world->createObject("bill");
      bill.setPosition({static_cast<float>(i % 10) * 2 - 9, 0.1f + 0.2f * static_cast<float>(i / 10), 8});
      bill.addComponent<eng::BoxCollider>().size = {1.6f, 0.2f, 0.8f};
      bill.addComponent<eng::Rigidbody>();
      bills.push_back(&bill);
    }
    for (int i = 0; i < 30; ++i) world->tick(kFrame);
    for (eng::Object* bill : bills) world->destroy(*bill);
    state.ResumeTiming();
    world->tick(kFrame);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PhysicsRemoveStack)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
