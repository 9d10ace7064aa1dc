/*
 * Supplies the per-sample steps of synthesis. The noise, filter and oscillator objects move their
 * own state on with each call, so they must be fed in time order; the envelopes depend only on
 * their arguments, and a last pass works on the whole buffer.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace eng::synth {

float Noise::next() { return unit() * 2.0f - 1.0f; }

// Xorshift would stay at zero for good, which is why the constructor replaces a zero seed.
// Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is
// 16777215/16777216, below 1.
float Noise::unit() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float OnePole::low(float x, float cutoffHz) {
  const float a = 1.0f - std::exp(-2.0f * kPi * cutoffHz / kRate);
  y_ += a * (x - y_);
  return y_;
}

float BandPass::process(float x, float centerHz, float q) {
  // Chamberlin form; the frequency coefficient is kept below its stable limit.
  const float f = std::fmin(2.0f * std::sin(kPi * centerHz / kRate), 1.2f);
  const float damping = 1.0f / q;
  // The order matters: the high output uses the low_ just updated but the old band_.
  low_ += f * band_;
  const float high = x - low_ - damping * band_;
  band_ += f * high;
  return band_;
}

float Oscillator::next(float hz) {
  const auto s = static_cast<float>(std::sin(2.0 * static_cast<double>(kPi) * phase_));
  phase_ += static_cast<double>(hz) / kRate;
  // Keeps the phase in [0, 1), so precision doesn't fade over a long run: 0.98 + 0.05 becomes
  // 0.03.
  phase_ -= std::floor(phase_);
  return s;
}

float Oscillator::nextHarmonics(float hz, int count) {
  const double angle = 2.0 * static_cast<double>(kPi) * phase_;
  const double twoCos = 2.0 * std::cos(angle);
  // sin((k+1)a) = 2 cos(a) sin(ka) - sin((k-1)a), so previous starts as sin(0) and each further
  // harmonic costs one multiplication.
  double previous = 0, current = std::sin(angle), sum = 0;
  for (int k = 1; k <= count; ++k) {
    sum += current / k;
    const double next = twoCos * current - previous;
    previous = current;
    current = next;
  }
  phase_ += static_cast<double>(hz) / kRate;
  phase_ -= std::floor(phase_);
  return static_cast<float>(sum);
}

float decay(float t, float tau) { return std::exp(-t / tau); }

// Testing t first means an attack of 0 seconds gives 1, not a division by zero.
float attack(float t, float seconds) { return t >= seconds ? 1.0f : t / seconds; }

std::vector<float> silence(float seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kRate));
}

void finish(std::vector<float>& samples, float fadeOutSeconds, float peak) {
  const std::size_t n = samples.size();
  const auto fade = std::min(n, static_cast<std::size_t>(fadeOutSeconds * kRate));
  for (std::size_t i = 0; i < fade; ++i)
    samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  // Measured after the fade, so a peak in the tail that the fade has lowered doesn't hold the rest
  // down. An all-zero buffer is left as it is, since scaling would divide by zero.
  float loudest = 0;
  for (float s : samples) loudest = std::fmax(loudest, std::fabs(s));
  if (loudest <= 0) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

}  // namespace eng::synth
