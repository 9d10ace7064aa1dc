// Pulls the live particles of a particle system toward this object: after
// every frame's updates each particle stops and eases a share of the way to
// the target. Setup() restarts it with its delay; the first attraction after
// creation starts at once.
#pragma once
#include <vector>

#include "engine/core/world.h"
#include "engine/particles/particle.h"

namespace eng {
class ParticleSystem;
}

namespace ui {

class ParticleAttractor : public eng::ComponentOf<ParticleAttractor> {
 public:
  eng::Ref<eng::ParticleSystem> AffectedParticles;
  bool m_bWorldPosition = false;
  int m_iNumActiveParticles = 0;
  std::vector<eng::Particle> m_rParticlesArray;
  eng::Ref<eng::Object> m_rTransform;
  eng::Vec3 m_vParticlesTarget;
  float delay = 0;  // seconds
  float timer = 0;
  bool waiting = false;

  // Share of the way covered per second of frame time.
  static constexpr float kPull = 3;

  void onCreate() override;
  void onLateUpdate() override;
  void Setup();
};

}  // namespace ui
