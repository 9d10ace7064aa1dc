/*
 * Playback calls set the state, and clear the buffer where asked; time moves on only in simulate,
 * which ParticleModule calls once a frame. There the old particles age first, then emitOverTime
 * turns elapsed time into counts for spawn, which emit also uses. A paused system freezes whole,
 * while a stopped one keeps aging its particles until none are left. The module is looked up when
 * the system attaches, so it has to be installed by then.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/particles/particle_module.h"

namespace eng {

namespace {

// Shorter passes are stretched to this, so a looping step stays bounded.
constexpr float kMinDuration = 0.01f;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// An inactive child hides its whole subtree, but an active child without a system is still
// searched below.
template <class F>
void forEachChildSystem(Object& object, F& f) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    Object& child = *object.child(i);
    if (!child.activeInHierarchy()) continue;
    if (auto* system = child.getComponent<ParticleSystem>()) f(*system);
    forEachChildSystem(child, f);
  }
}

}  // namespace

template <class F>
void ParticleSystem::forEachSystem(bool withChildren, F f) {
  f(*this);
  if (withChildren) forEachChildSystem(object(), f);
}

void ParticleSystem::attachToWorld() {
  reserveBuffer();
  if (auto* module = world().findModule<ParticleModule>())
    module->add(*this);
  else
    Log::error("the particle system on \"" + object().name() +
               "\" needs the particle module, which is not installed");
}

void ParticleSystem::detachFromWorld() {
  if (auto* module = world().findModule<ParticleModule>()) module->remove(*this);
}

void ParticleSystem::onEnable() {
  // Starts this system alone, as those below follow their own playOnAwake.
  if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() { stop(false, StopBehavior::StopEmittingAndClear); }

void ParticleSystem::reserveBuffer() {
  auto cap = static_cast<std::size_t>(std::max(0, maxParticles));
  if (live_.particles.capacity() < cap) live_.particles.reserve(cap);
  // When maxParticles has been lowered, the particles at the end of the list are dropped.
  if (live_.particles.size() > cap) live_.particles.resize(cap);
}

void ParticleSystem::play(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& s) {
    LiveState& l = s.live_;
    // Only a stopped system starts a new pass; a paused one resumes with its time and owed
    // fraction, and a playing one is unaffected.
    if (l.state == State::Stopped) {
      l.time = 0;
      l.rateCarry = 0;
    }
    l.state = State::Playing;
  });
}

void ParticleSystem::stop(bool withChildren, StopBehavior behavior) {
  forEachSystem(withChildren, [behavior](ParticleSystem& s) {
    s.live_.state = State::Stopped;
    if (behavior == StopBehavior::StopEmittingAndClear) s.live_.particles.clear();
  });
}

void ParticleSystem::pause(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& s) { s.live_.state = State::Paused; });
}

void ParticleSystem::clear(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& s) { s.live_.particles.clear(); });
}

bool ParticleSystem::isEmitting() const {
  return live_.state == State::Playing && (looping || live_.time < std::max(duration, kMinDuration));
}

void ParticleSystem::emit(int count) {
  reserveBuffer();
  spawn(count);
}

std::size_t ParticleSystem::getParticles(std::span<Particle> out) const {
  std::size_t n = std::min(out.size(), live_.particles.size());
  std::copy_n(live_.particles.begin(), n, out.begin());
  return n;
}

void ParticleSystem::setParticles(std::span<const Particle> particles) {
  reserveBuffer();
  std::size_t n = std::min(particles.size(), static_cast<std::size_t>(std::max(0, maxParticles)));
  live_.particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

Mat4 ParticleSystem::simulationToWorld() const {
  return simulationSpace == SimulationSpace::World ? Mat4::identity() : object().localToWorld();
}

void ParticleSystem::simulate(float dt) {
  if (live_.state == State::Paused) return;
  if (live_.state == State::Stopped && live_.particles.empty()) return;
  reserveBuffer();
  // Aging comes before emission so that new particles are not moved or aged by the step that
  // creates them.
  age(dt);
  if (live_.state != State::Playing) return;
  emitOverTime(dt);
  if (!looping && !isEmitting() && live_.particles.empty()) live_.state = State::Stopped;
}

void ParticleSystem::age(float dt) {
  Vec3 gravity = Vec3{0, -kGravity * gravityModifier, 0};
  // Gravity pulls along world -y, so for local simulation it is turned into the emitter's frame.
  if (simulationSpace == SimulationSpace::Local) gravity = object().rotation().inverse() * gravity;
  auto& list = live_.particles;
  for (std::size_t i = 0; i < list.size();) {
    Particle& p = list[i];
    p.remainingLifetime -= dt;
    if (p.remainingLifetime <= 0) {
      // The last particle fills the gap and i stays put, so that one is aged next. Removal is
      // cheap but does not keep the order of the list.
      p = list.back();
      list.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    applyOverLifetime(p);
    ++i;
  }
}

// Splits the step at pass ends. With a duration of 5, time 4.9 and dt 0.2, a looping system covers
// 4.9 to 5, then 0 to 0.1, and bursts at time 0 fire again.
void ParticleSystem::emitOverTime(float dt) {
  const float length = std::max(duration, kMinDuration);
  float from = live_.time;
  float to = from + dt;
  for (;;) {
    float end = std::min(to, length);
    fireBursts(from, end);
    live_.rateCarry += std::max(0.0f, rateOverTime) * std::max(0.0f, end - from);
    // Whole particles are spawned and the fraction is kept: 10 a second over 0.25 s owes 2.5, so 2
    // appear now and 0.5 carries over.
    int due = static_cast<int>(live_.rateCarry);
    live_.rateCarry -= static_cast<float>(due);
    spawn(due);
    if (to < length) {
      live_.time = to;
      return;
    }
    if (!looping) {
      // Resting exactly at the end makes isEmitting false and leaves later steps an empty range,
      // so neither rate nor bursts add more.
      live_.time = length;
      return;
    }
    to -= length;
    from = 0;
  }
}

// The range includes from but not to, so a burst on the border of two steps fires once, in the
// later one.
void ParticleSystem::fireBursts(float from, float to) {
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) spawn(b.count);
}

void ParticleSystem::spawn(int count) {
  // Requests beyond the free room are dropped, not saved: with 990 of 1000 alive, a burst of 30
  // gives 10.
  count = std::min(count, std::max(0, maxParticles) - static_cast<int>(live_.particles.size()));
  if (count <= 0) return;
  Random& random = world().random();
  const bool worldSpace = simulationSpace == SimulationSpace::World;
  // World-space particles take the emitter's transform once, at birth, and ignore its later moves.
  // Local ones stay untransformed until simulationToWorld maps them.
  const Mat4 toWorld = worldSpace ? object().localToWorld() : Mat4::identity();
  const Quat turn = worldSpace ? object().rotation() : Quat::identity();
  for (int i = 0; i < count; ++i) {
    EmitterShape::Sample s = shape.sample(random);
    Particle p;
    p.position = toWorld.transformPoint(s.position);
    p.velocity = turn * s.direction * startSpeed.sample(random);
    p.startLifetime = startLifetime.sample(random);
    p.remainingLifetime = p.startLifetime;
    p.startSize = startSize.sample(random);
    p.startColor = startColor.sample(random);
    p.size = p.startSize;
    p.color = p.startColor;
    // Sets the look at age 0, since a new particle is not aged before the next step.
    applyOverLifetime(p);
    live_.particles.push_back(p);
  }
}

void ParticleSystem::applyOverLifetime(Particle& p) const {
  if (!colorOverLifetime.enabled && !sizeOverLifetime.enabled) return;
  // t runs from 0 at birth to 1 at death: a lifetime of 4 with 1 left gives 0.75. A lifetime of
  // zero counts as finished, which also avoids dividing by it.
  float t = p.startLifetime > 0 ? clamp01(1 - p.remainingLifetime / p.startLifetime) : 1.0f;
  if (colorOverLifetime.enabled)
    p.color = multiply(p.startColor, lerp(colorOverLifetime.start, colorOverLifetime.end, t));
  if (sizeOverLifetime.enabled) p.size = p.startSize * lerp(sizeOverLifetime.start, sizeOverLifetime.end, t);
}

}  // namespace eng
