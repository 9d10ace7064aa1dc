// A world with the particle module and a helper for quiet test emitters.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/particles/particle_module.h"
#include "engine/particles/particle_system.h"

namespace particles_test {

constexpr float kDt = 0.125f;  // exact in binary, so burst times land on frames

class ParticleTest : public ::testing::Test {
 protected:
  ParticleTest() { world.addModule(std::make_unique<eng::ParticleModule>()); }

  // A playing system that emits nothing by itself, whose particles stand still and live long.
  eng::ParticleSystem& quiet(eng::Object& object) {
    auto& s = object.addComponent<eng::ParticleSystem>();
    s.rateOverTime = 0;
    s.startSpeed = 0;
    s.startLifetime = 100;
    s.shape.type = eng::ShapeType::Point;
    return s;
  }
  eng::ParticleSystem& quiet() { return quiet(world.createObject("Emitter")); }
  void run(int frames, float dt = kDt) {
    for (int i = 0; i < frames; ++i) world.tick(dt);
  }

  eng::World world;
};

}  // namespace particles_test
