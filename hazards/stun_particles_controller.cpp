/*
 * Takes the spin angle from world time, so no angle is kept between frames, and deactivates the
 * object when the effect is missing or no longer playing.
 */
#include "hazards/stun_particles_controller.h"

#include "engine/particles/particle_system.h"

namespace hazards {

void StunParticlesController::onUpdate() {
  auto* effect = getComponent<eng::ParticleSystem>();
  if (!effect || !effect->isPlaying()) {
    object().setActive(false);
    return;
  }
  object().setLocalEulerAngles({0, kTurnDegreesPerSecond * static_cast<float>(world().time().time), 0});
}

}  // namespace hazards
