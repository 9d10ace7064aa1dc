// Building blocks for the procedural sound effects: a seeded noise source,
// simple filters and envelopes, all deterministic.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::synth {

inline constexpr float kRate = 44100.0f;

// Uniform white noise in [-1, 1] from a 32-bit xorshift generator.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float next();
  // Uniform in [0, 1).
  float unit();

 private:
  std::uint32_t state_;
};

// One-pole low-pass; high() gives the matching high-pass of the same input.
class OnePole {
 public:
  float low(float x, float cutoffHz);
  float high(float x, float cutoffHz) { return x - low(x, cutoffHz); }

 private:
  float y_ = 0;
};

// Two-pole state-variable band-pass; q above 1 narrows the band.
class BandPass {
 public:
  float process(float x, float centerHz, float q);

 private:
  float low_ = 0, band_ = 0;
};

// A sine oscillator whose frequency may change every sample.
class Oscillator {
 public:
  float next(float hz);
  // Harmonics 1..count at levels 1/k (a soft sawtooth), built from one sine
  // and cosine by the angle-sum recurrence.
  float nextHarmonics(float hz, int count);

 private:
  double phase_ = 0;  // in turns
};

// exp(-t / tau).
float decay(float t, float tau);
// Rises from 0 to 1 over `attack` seconds, then holds at 1.
float attack(float t, float seconds);

std::vector<float> silence(float seconds);
// Time in seconds of sample i.
inline float timeAt(std::size_t i) { return static_cast<float>(i) / kRate; }
// Fades the last `seconds` out and scales the loudest sample to `peak`.
void finish(std::vector<float>& samples, float fadeOutSeconds, float peak);

}  // namespace eng::synth
