/*
 * Eases live particles toward this object by reading them into a buffer, changing position and
 * velocity there, and writing them back. Setup() sizes the buffer and starts the delay;
 * onLateUpdate() runs the delay out, then pulls on the frames that follow.
 */
#include "ui/particle_attractor.h"

#include <span>

#include "engine/particles/particle_system.h"

namespace ui {

void ParticleAttractor::onCreate() {
  m_rTransform = object().ref();
  Setup();
  // Setup() has just set waiting; clearing it lets the first pull skip the delay.
  waiting = false;
}

void ParticleAttractor::Setup() {
  timer = 0;
  m_iNumActiveParticles = 0;
  waiting = true;
  if (!AffectedParticles) return;
  const int capacity = AffectedParticles->maxParticles > 0 ? AffectedParticles->maxParticles : 0;
  m_rParticlesArray.resize(static_cast<std::size_t>(capacity));
  m_bWorldPosition = AffectedParticles->simulationSpace == eng::SimulationSpace::World;
}

void ParticleAttractor::onLateUpdate() {
  const float dt = world().time().deltaTime;
  if (waiting && timer < delay) {
    timer += dt;
    return;
  }
  waiting = false;
  if (!AffectedParticles) return;
  // The system may have changed since Setup; the buffer and the space follow it.
  m_bWorldPosition = AffectedParticles->simulationSpace == eng::SimulationSpace::World;
  const auto capacity =
      static_cast<std::size_t>(AffectedParticles->maxParticles > 0 ? AffectedParticles->maxParticles : 0);
  if (m_rParticlesArray.size() < capacity) m_rParticlesArray.resize(capacity);
  const std::size_t count = AffectedParticles->getParticles(m_rParticlesArray);
  m_iNumActiveParticles = static_cast<int>(count);
  if (count == 0) return;
  m_vParticlesTarget = m_rTransform ? m_rTransform->position() : object().position();
  // Particles not simulated in world space need a target relative to their system's object.
  if (!m_bWorldPosition) m_vParticlesTarget -= AffectedParticles->object().position();
  // Clamped as an easing step is: a long frame lands on the target, never past it.
  const float t = eng::clamp01(dt * kPull);
  // With a frame of 0.02 s, t is 0.06, so a particle 10 units away moves 0.6.
  for (std::size_t i = 0; i < count; ++i) {
    eng::Particle& p = m_rParticlesArray[i];
    p.velocity = eng::Vec3::zero();
    p.position = eng::lerp(p.position, m_vParticlesTarget, t);
  }
  // Only the first count entries are live; the buffer may be longer.
  AffectedParticles->setParticles(std::span<const eng::Particle>(m_rParticlesArray.data(), count));
}

}  // namespace ui
