// A bare world for the decorative effects: services with recording haptics,
// particles and physics, stepped at a fixed frame time.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/particles/particle_module.h"
#include "engine/physics/physics.h"
#include "platform/services.h"
#include "services/recording_haptics.h"

namespace ui_game_test {

class EffectsWorld {
 public:
  EffectsWorld() {
    auto& s = world.addModule(std::make_unique<platform::Services>());
    auto h = std::make_unique<services::RecordingHaptics>();
    haptics = h.get();
    s.haptics = std::move(h);
    world.addModule(std::make_unique<eng::Physics>());
    world.addModule(std::make_unique<eng::ParticleModule>());
  }
  void run(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world.tick(dt);
  }
  void runSeconds(float seconds, float dt = 1.0f / 60) {
    for (int frames = static_cast<int>(seconds / dt + 0.5f); frames > 0; --frames) world.tick(dt);
  }

  eng::World world;
  services::RecordingHaptics* haptics = nullptr;
};

}  // namespace ui_game_test
