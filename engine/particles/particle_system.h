// A CPU particle emitter. Its settings are public fields set by the scene;
// the particle module simulates every live system once a frame after the
// per-frame steps. Particles live in a buffer of maxParticles reserved up
// front, so emitting and simulating never allocate.
//
// Playback: play() starts a pass of `duration` seconds (repeating while
// `looping`), emitting rateOverTime particles a second and each burst when the
// pass reaches its time. A non-looping system stops emitting at the end of its
// pass and stops playing once its last particle has died. stop() ends
// emission at once; the particles left live out their lifetime unless cleared.
// play, stop, pause and clear also reach the active systems below by default.
// With playOnAwake the system plays whenever its object is shown; hiding it
// stops and clears it.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/particles/emitter_shape.h"
#include "engine/particles/min_max.h"
#include "engine/particles/particle.h"

namespace eng {

class Object;

enum class SimulationSpace : std::uint8_t {
  Local,  // particles move with the emitter
  World,  // particles stay where they were emitted
};

enum class StopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
  float time = 0;  // seconds into each pass; bursts at or after the duration never fire
  int count = 0;
};

// Two-key gradients over a particle's life, multiplied onto its start values.
struct ColorOverLifetime {
  bool enabled = false;
  Color start = Color::white(), end = Color::white();
};
struct SizeOverLifetime {
  bool enabled = false;
  float start = 1, end = 1;
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
 public:
  static constexpr float kGravity = 9.81f;

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;

  MinMaxFloat startLifetime{5};
  MinMaxFloat startSpeed{5};
  MinMaxFloat startSize{1};
  MinMaxColor startColor;
  float gravityModifier = 0;  // times kGravity, pulling along world -y

  float rateOverTime = 10;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  EmitterShape shape;

  ColorOverLifetime colorOverLifetime;
  SizeOverLifetime sizeOverLifetime;

  void play(bool withChildren = true);
  void stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void pause(bool withChildren = true);
  void clear(bool withChildren = true);
  // Emits `count` particles now, playing or not, up to maxParticles.
  void emit(int count);

  bool isPlaying() const { return live_.state == State::Playing; }
  bool isPaused() const { return live_.state == State::Paused; }
  bool isStopped() const { return live_.state == State::Stopped; }
  bool isEmitting() const;
  // Emitting, or particles left.
  bool isAlive() const { return isEmitting() || !live_.particles.empty(); }
  // Seconds into the current pass.
  float time() const { return live_.time; }

  std::size_t particleCount() const { return live_.particles.size(); }
  // The live particles, to read or change in place.
  std::span<Particle> particles() { return live_.particles; }
  std::span<const Particle> particles() const { return live_.particles; }
  // Copies up to out.size() live particles; returns how many.
  std::size_t getParticles(std::span<Particle> out) const;
  // Replaces the live particles (at most maxParticles of them).
  void setParticles(std::span<const Particle> particles);
  // Maps simulation-space positions to world positions (for drawing).
  Mat4 simulationToWorld() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  void attachToWorld() override;
  void detachFromWorld() override;

 private:
  friend class ParticleModule;
  enum class State : std::uint8_t { Stopped, Playing, Paused };
  // Playback and particles; a copied system starts stopped and empty.
  struct LiveState {
    std::vector<Particle> particles;
    float time = 0;
    float rateCarry = 0;  // fraction of a particle owed by the emission rate
    State state = State::Stopped;
    LiveState() = default;
    LiveState(const LiveState&) {}
    LiveState& operator=(const LiveState&) { return *this; }
  };

  void simulate(float dt);
  void age(float dt);
  void emitOverTime(float dt);
  void fireBursts(float from, float to);
  void spawn(int count);
  void applyOverLifetime(Particle& p) const;
  void reserveBuffer();
  template <class F>
  void forEachSystem(bool withChildren, F f);

  LiveState live_;
};

}  // namespace eng
