// Per-frame cost of three particle systems kept full at 200 particles each
// (emitting, ageing, dying every frame), and the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "engine/core/world.h"
#include "engine/particles/particle_module.h"
#include "engine/particles/particle_system.h"

namespace {

void BM_ParticleFrame3x200(benchmark::State& state) {
  eng::World world;
  world.addModule(std::make_unique<eng::ParticleModule>());
  constexpr int kSystems = 3;
  constexpr int kParticles = 200;
  for (int i = 0; i < kSystems; ++i) {
    auto& emitter = world.createObject("Emitter");
    emitter.setLocalPosition({static_cast<float>(i), 0, 0});
    auto& s = emitter.addComponent<eng::ParticleSystem>();
    s.maxParticles = kParticles;
    s.rateOverTime = 600;  // more than the cap lets through: the buffer stays full
    s.startLifetime = eng::MinMaxFloat(0.25f, 0.5f);
    s.startSpeed = eng::MinMaxFloat(1, 3);
    s.startColor = eng::MinMaxColor(eng::Color::white(), eng::Color(1, 0.8f, 0, 1));
    s.gravityModifier = 1;
    s.bursts = {{0, 50}};
    s.duration = 1;
    s.shape.type = i == 0 ? eng::ShapeType::Cone : (i == 1 ? eng::ShapeType::Sphere : eng::ShapeType::Box);
    s.simulationSpace = i == 2 ? eng::SimulationSpace::World : eng::SimulationSpace::Local;
    s.colorOverLifetime = {true, eng::Color::white(), eng::Color::clear()};
    s.sizeOverLifetime = {true, 1, 0.2f};
  }
  for (int i = 0; i < 120; ++i) world.tick(1.0f / 60);  // settle: buffers full, starts done
  state.counters["allocs_per_frame"] = bench::allocationsPerIteration(state, [&] { world.tick(1.0f / 60); });
  state.counters["ns_per_particle"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kSystems * kParticles,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParticleFrame3x200);

}  // namespace
