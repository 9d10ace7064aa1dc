#include "content/sound_recipes.h"

#include <cmath>
#include <string>

#include "engine/audio/synth.h"
#include "engine/core/math.h"

namespace content {

using eng::AudioClip;
using eng::AudioClipPtr;
using eng::kPi;
namespace synth = eng::synth;
using synth::attack;
using synth::decay;
using synth::timeAt;

namespace {

constexpr std::uint32_t kSeed = 0x7A1BE5u;
constexpr float kPeak = 0.9f;
constexpr float kFadeOut = 0.004f;

std::uint32_t seedFor(std::uint32_t recipe, int variant) {
  return kSeed * (recipe + 1) + static_cast<std::uint32_t>(variant) * 0x9E3779B9u;
}

AudioClipPtr clipOf(const char* kind, int variant, std::vector<float> samples) {
  synth::finish(samples, kFadeOut, kPeak);
  return AudioClip::fromFloats(std::string(kind) + "_" + std::to_string(variant), std::move(samples));
}

}  // namespace

AudioClipPtr makeWoosh(int variant) {
  const float v = static_cast<float>(variant);
  const float length = 0.36f + 0.07f * v;
  const float lowHz = 300.0f + 120.0f * v, highHz = 2400.0f - 350.0f * v;
  synth::Noise noise(seedFor(1, variant));
  synth::BandPass band;
  auto s = synth::silence(length);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float x = timeAt(i) / length;
    // The band rises as the blade nears and falls as it passes; the swell peaks a little late.
    const float sweep = std::sin(kPi * x);
    const float swell = std::pow(std::sin(kPi * std::pow(x, 0.8f)), 1.5f);
    s[i] = band.process(noise.next(), lowHz + (highHz - lowHz) * sweep * sweep, 2.5f) * swell;
  }
  return clipOf("woosh", variant, std::move(s));
}

AudioClipPtr makeBladeHit(int variant) {
  const float v = static_cast<float>(variant);
  const float length = 0.55f + 0.05f * v;
  const float baseHz = 410.0f + 63.0f * v;
  // Modes of a free metal bar: far from harmonic, which is what makes it sound metallic.
  constexpr float kRatios[] = {1.0f, 2.756f, 5.404f, 8.933f};
  constexpr float kLevels[] = {1.0f, 0.6f, 0.4f, 0.25f};
  constexpr float kTaus[] = {0.22f, 0.14f, 0.08f, 0.045f};
  synth::Oscillator partials[4];
  synth::Noise noise(seedFor(2, variant));
  synth::OnePole click;
  auto s = synth::silence(length);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeAt(i);
    float ring = 0;
    for (int k = 0; k < 4; ++k)
      ring += partials[k].next(baseHz * kRatios[k]) * kLevels[k] * decay(t, kTaus[k]);
    const float strike = click.high(noise.next(), 1500.0f) * decay(t, 0.006f);
    s[i] = ring * attack(t, 0.001f) + strike * 1.5f;
  }
  return clipOf("bladeHit", variant, std::move(s));
}

AudioClipPtr makeCut(int variant) {
  const float v = static_cast<float>(variant);
  const float length = 0.17f + 0.035f * v;
  synth::Noise noise(seedFor(3, variant));
  synth::OnePole hiss;
  synth::BandPass slice;
  synth::Oscillator thump;
  auto s = synth::silence(length);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeAt(i);
    const float n = noise.next();
    const float bright = hiss.high(n, 2200.0f + 400.0f * v) * decay(t, 0.045f);
    const float swept = slice.process(n, 5200.0f * decay(t, 0.09f) + 1200.0f, 4.0f) * decay(t, 0.07f);
    const float body = thump.next(140.0f - 25.0f * v) * decay(t, 0.03f) * 0.5f;
    s[i] = (bright + swept + body) * attack(t, 0.002f);
  }
  return clipOf("cut", variant, std::move(s));
}

AudioClipPtr makeGrab(int variant) {
  const float v = static_cast<float>(variant);
  const float length = 0.09f + 0.025f * v;
  synth::Noise noise(seedFor(4, variant));
  synth::BandPass paper;
  synth::Oscillator pop;
  auto s = synth::silence(length);
  float crackle = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeAt(i);
    // Paper: sparse random ticks, each ringing briefly, filtered to a crisp band.
    if (noise.unit() < 0.04f) crackle = noise.next();
    crackle *= 0.93f;
    const float rustle = paper.process(crackle, 3200.0f + 500.0f * v, 1.5f) * decay(t, 0.035f);
    const float soft = pop.next((190.0f + 35.0f * v) * (1.0f + decay(t, 0.01f))) * decay(t, 0.02f) * 0.6f;
    s[i] = (rustle + soft) * attack(t, 0.003f);
  }
  return clipOf("grab", variant, std::move(s));
}

AudioClipPtr makeExplosion(int variant) {
  const float v = static_cast<float>(variant);
  const float length = 1.1f + 0.08f * v;
  synth::Noise noise(seedFor(5, variant));
  synth::OnePole rumble, rumble2;
  synth::Oscillator boom;
  auto s = synth::silence(length);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeAt(i);
    const float glide = 32.0f + (85.0f + 10.0f * v - 32.0f) * decay(t, 0.18f);
    const float low = boom.next(glide) * decay(t, 0.35f + 0.05f * v);
    // Two low-passes in a row, the cutoff closing as the blast fades.
    const float cutoff = 180.0f + 2300.0f * decay(t, 0.12f);
    const float debris = rumble2.low(rumble.low(noise.next(), cutoff), cutoff) * decay(t, 0.28f) * 2.2f;
    s[i] = std::tanh((low + debris) * 1.6f) * attack(t, 0.004f);
  }
  return clipOf("explosion", variant, std::move(s));
}

AudioClipPtr makeBossSting() {
  constexpr float kLength = 1.0f;
  // A minor with the octave over a low A, each tone a bright stack of harmonics.
  constexpr float kTones[] = {110.0f, 130.81f, 164.81f, 220.0f};
  constexpr int kHarmonics = 6;
  synth::Oscillator voices[4];
  synth::Oscillator drum;
  synth::OnePole soften;
  auto s = synth::silence(kLength);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeAt(i);
    float chord = 0;
    for (int tone = 0; tone < 4; ++tone)
      chord +=
          voices[tone].nextHarmonics(kTones[tone] * (1.0f + 0.002f * static_cast<float>(tone)), kHarmonics);
    const float swell = attack(t, 0.02f) * (0.35f + 0.65f * decay(t, 0.45f));
    const float hit = drum.next(55.0f * (1.0f + 0.5f * decay(t, 0.03f))) * decay(t, 0.25f) * 1.5f;
    s[i] = soften.low(chord * swell * 0.25f, 3000.0f) + hit;
  }
  synth::finish(s, 0.06f, kPeak);
  return AudioClip::fromFloats("bossSting", std::move(s));
}

AudioClipPtr makeWheelTick() {
  constexpr float kLength = 0.05f;
  synth::Noise noise(seedFor(7, 0));
  synth::OnePole edge;
  synth::Oscillator tone;
  auto s = synth::silence(kLength);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeAt(i);
    s[i] = tone.next(2600.0f) * decay(t, 0.006f) + edge.high(noise.next(), 4000.0f) * decay(t, 0.0015f);
  }
  synth::finish(s, kFadeOut, kPeak);
  return AudioClip::fromFloats("wheelTick", std::move(s));
}

AudioClipPtr makeCounterTick() {
  constexpr float kLength = 0.04f;
  synth::Oscillator tone;
  synth::OnePole soften;
  auto s = synth::silence(kLength);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const float t = timeAt(i);
    s[i] = soften.low(tone.next(1500.0f * (1.0f + 0.3f * decay(t, 0.004f))) * decay(t, 0.008f), 5000.0f);
  }
  synth::finish(s, kFadeOut, kPeak * 0.6f);
  return AudioClip::fromFloats("counterTick", std::move(s));
}

}  // namespace content
