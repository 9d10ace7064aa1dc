// Logic cost of a frame with the engine modules busy: 200 UI elements, 100
// bodies at rest and 3 particle systems of 200 particles, and the heap
// allocations of a steady frame.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/animation/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/particles/particle_module.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// Lays the elements out in ten columns and twenty rows under one canvas, mixing plain images with
// labels and buttons.
void buildUi(eng::World& w) {
  auto& canvas = w.createObject("Canvas");
  canvas.addComponent<eng::ui::Canvas>();
  canvas.addComponent<eng::ui::RectTransform>();
  for (int i = 0; i < 200; ++i) {
    auto& o = w.createObject("e" + std::to_string(i), &canvas);
    auto& rt = o.addComponent<eng::ui::RectTransform>();
    // Dividing i by 10 as an integer gives the row: element 57 is in column 7, row 5, at (250,
    // -450).
    rt.anchoredPosition = {static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 90 - 900};
    rt.sizeDelta = {90, 80};
    // Of the 200 elements 67 get a text and 40 a button; the multiples of 15 get both.
    if (i % 3 == 0) o.addComponent<eng::ui::Text>().text = "label";
    o.addComponent<eng::ui::Image>();
    if (i % 5 == 0) o.addComponent<eng::ui::Button>();
  }
}

void buildPile(eng::World& w) {
  auto& floor = w.createObject("Floor");
  // The floor is 1 high and centred at -0.5, so its top is at y = 0, level with the underside of
  // the lowest bundles (0.2 high, centred at 0.1).
  floor.setLocalPosition({0, -0.5f, 0});
  floor.addComponent<eng::BoxCollider>().size = {60, 1, 60};
  for (int i = 0; i < 100; ++i) {
    auto& o = w.createObject("bundle");
    // Ten stacks of ten layers. Layers are 0.25 apart but bundles 0.2 high, so they start with
    // gaps and have to fall into place. Bundle 37 is in stack 7, layer 3, at (5, 0.85, 0.3).
    o.setLocalPosition({static_cast<float>(i % 10) * 2.0f - 9, 0.1f + static_cast<float>(i / 10) * 0.25f,
                        static_cast<float>(i / 10) * 0.1f});
    o.addComponent<eng::BoxCollider>().size = {1.6f, 0.2f, 0.8f};
    o.addComponent<eng::Rigidbody>();
  }
}

void buildParticles(eng::World& w) {
  for (int i = 0; i < 3; ++i) {
    auto& ps = w.createObject("fx").addComponent<eng::ParticleSystem>();
    ps.maxParticles = 200;
    // 400 a second living one second each would level off at 400, so the cap of 200 is what limits
    // the system.
    ps.rateOverTime = 400;
    ps.startLifetime = 1.0f;
    ps.looping = true;
  }
}

void BM_EngineModulesFrame(benchmark::State& state) {
  eng::World w;
  // The same modules in the same order as the first six of installEngineModules.
  w.addModule(std::make_unique<eng::Input>());
  w.addModule(std::make_unique<eng::ui::EventSystem>());
  w.addModule(std::make_unique<eng::Physics>());
  w.addModule(std::make_unique<eng::AnimationModule>());
  w.addModule(std::make_unique<eng::ParticleModule>());
  w.addModule(std::make_unique<eng::Audio>());
  {
    // The inner braces end the batch before the first tick.
    eng::World::Batch batch(w);
    buildUi(w);
    buildPile(w);
    buildParticles(w);
  }
  // 600 frames are ten simulated seconds, ten times a particle's lifetime.
  for (int i = 0; i < 600; ++i) w.tick(1.0f / 60);  // the pile settles, the systems fill up
  state.counters["allocs_per_frame"] = bench::allocationsPerIteration(state, [&] { w.tick(1.0f / 60); });
}
BENCHMARK(BM_EngineModulesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
