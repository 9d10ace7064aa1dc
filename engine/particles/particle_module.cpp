#include "engine/particles/particle_module.h"

#include <algorithm>

#include "engine/particles/particle_system.h"

namespace eng {

void ParticleModule::add(ParticleSystem& system) { systems_.push_back(&system); }

void ParticleModule::remove(ParticleSystem& system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void ParticleModule::onAfterUpdate(World&, float dt) {
  // Simulation runs no game code, so the list cannot change while it is walked.
  for (ParticleSystem* s : systems_)
    if (s->isActiveAndEnabled()) s->simulate(dt);
}

}  // namespace eng
