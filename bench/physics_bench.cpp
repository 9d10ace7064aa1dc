// Physics cost with 100 bills at rest on a floor (the menu's money pile after
// it settled), per physics step and per 1/60 s frame, and with the same bills
// kept awake and touching, with the heap allocations of a steady step.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int kBills = 100;

// Ten piles of ten bills, each bill turned a little, on a floor box.
eng::Physics& buildPiles(eng::World& world) {
  eng::Physics& physics = world.addModule(std::make_unique<eng::Physics>());
  eng::Object& floor = world.createObject("floor");
  floor.setPosition({0, -0.5f, 0});
  floor.addComponent<eng::BoxCollider>().size = {60, 1, 60};
  for (int i = 0; i < kBills; ++i) {
    eng::Object& bill = world.createObject("bill");
    bill.setPosition(
        {static_cast<float>(i % 10) * 3.0f - 13.5f, 0.1f + 0.2f * static_cast<float>(i / 10), 0});
    bill.setRotation(eng::Quat::euler({0, world.random().range(-20.0f, 20.0f), 0}));
    bill.addComponent<eng::BoxCollider>().size = {1.6f, 0.2f, 0.8f};
    bill.addComponent<eng::Rigidbody>();
  }
  return physics;
}

void BM_PhysicsStepAtRest(benchmark::State& state) {
  eng::World world;
  eng::Physics& physics = buildPiles(world);
  for (int i = 0; i < 600 && physics.awakeBodyCount() > 0; ++i) world.tick(1.0f / 60);
  state.counters["awake_bodies"] = static_cast<double>(physics.awakeBodyCount());
  state.counters["allocs_per_iteration"] =
      bench::allocationsPerIteration(state, [&] { physics.onFixedStep(world, 0.02f); });
}
BENCHMARK(BM_PhysicsStepAtRest);

void BM_PhysicsFrameAtRest(benchmark::State& state) {
  eng::World world;
  eng::Physics& physics = buildPiles(world);
  for (int i = 0; i < 600 && physics.awakeBodyCount() > 0; ++i) world.tick(1.0f / 60);
  state.counters["awake_bodies"] = static_cast<double>(physics.awakeBodyCount());
  state.counters["allocs_per_iteration"] =
      bench::allocationsPerIteration(state, [&] { world.tick(1.0f / 60); });
}
BENCHMARK(BM_PhysicsFrameAtRest);

// The same piles never allowed to sleep: the full solver on 100 touching bodies.
void BM_PhysicsStepAwake(benchmark::State& state) {
  eng::World world;
  eng::Physics& physics = buildPiles(world);
  physics.timeToSleep = 1e9f;
  for (int i = 0; i < 300; ++i) world.tick(1.0f / 60);
  state.counters["awake_bodies"] = static_cast<double>(physics.awakeBodyCount());
  state.counters["allocs_per_iteration"] =
      bench::allocationsPerIteration(state, [&] { physics.onFixedStep(world, 0.02f); });
}
BENCHMARK(BM_PhysicsStepAwake);

}  // namespace
