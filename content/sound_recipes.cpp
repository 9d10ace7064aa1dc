/*
 * Builds each sound as a function object that turns a sample index into a level, wrapped in a
 * Recipe that writes those levels into the clip's buffer. The oscillators, filters and noise live
 * inside the function object and move on with each sample, so the samples have to be made once
 * each and in order. make() advances through the buffer in pieces of whatever size, and
 * takeSamples() then fades and scales the whole clip and gives the buffer away. The factories
 * differ just in tuning, length and envelope.
 */
#include "content/sound_recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/synth.h"
#include "engine/core/math.h"

namespace content {

using eng::kPi;
namespace synth = eng::synth;
using synth::attack;
using synth::decay;
using synth::timeAt;

namespace {

constexpr std::uint32_t kSeed = 0x7A1BE5u;
constexpr float kPeak = 0.9f;
constexpr float kFadeOut = 0.004f;

// Unsigned arithmetic wraps, so large products are well defined and a recipe and variant give the
// same seed on each run. Each factory that uses noise passes its own recipe number; sharing one
// would give two sounds the same noise.
std::uint32_t seedFor(std::uint32_t recipe, int variant) {
  return kSeed * (recipe + 1) + static_cast<std::uint32_t>(variant) * 0x9E3779B9u;
}

// A recipe whose voice gives sample i from its own running state, called for i in order.
template <class Voice>
class Recipe final : public SoundSynthesis {
 public:
  Recipe(std::string name, float seconds, float fadeOutSeconds, float peak, Voice voice)
      : SoundSynthesis(std::move(name), seconds, fadeOutSeconds, peak), voice_(std::move(voice)) {}

 private:
  // The voice carries phases, filter memory and the place in the noise from one call to the next,
  // so skipping or repeating an index would change the samples after it.
  void render(float* out, std::size_t from, std::size_t to) override {
    for (std::size_t i = from; i < to; ++i) out[i] = voice_(i);
  }
  Voice voice_;
};

template <class Voice>
std::unique_ptr<SoundSynthesis> recipe(std::string name, float seconds, float fadeOutSeconds, float peak,
                                       Voice voice) {
  return std::make_unique<Recipe<Voice>>(std::move(name), seconds, fadeOutSeconds, peak, std::move(voice));
}

// One of a set of variants, at the set's usual fade and peak.
template <class Voice>
std::unique_ptr<SoundSynthesis> setMember(const char* kind, int variant, float seconds, Voice voice) {
  return recipe(std::string(kind) + "_" + std::to_string(variant), seconds, kFadeOut, kPeak,
                std::move(voice));
}

}  // namespace

// The buffer has its full length from the start, so frames() is right before a single sample is
// made.
SoundSynthesis::SoundSynthesis(std::string name, float seconds, float fadeOutSeconds, float peak)
    : name_(std::move(name)), samples_(synth::silence(seconds)), fadeOut_(fadeOutSeconds), peak_(peak) {}

void SoundSynthesis::make(std::size_t count) {
  // The count is cut to what is left: with 100 samples to go, asking for 2048 makes 100, and a
  // finished sound renders an empty range. Taking the minimum before adding also keeps a huge
  // count from overflowing.
  const std::size_t to = made_ + std::min(count, samples_.size() - made_);
  render(samples_.data(), made_, to);
  made_ = to;
}

std::vector<float> SoundSynthesis::takeSamples() {
  // The fade-out and the peak concern the clip as a whole, so they wait until here; applied to
  // each stretch they would make the result depend on how the work was cut. The buffer is moved
  // out afterwards, so frames() has to be read before this call.
  synth::finish(samples_, fadeOut_, peak_);
  return std::move(samples_);
}

eng::AudioClipPtr synthesise(std::unique_ptr<SoundSynthesis> sound) {
  sound->make(sound->frames());
  // Taking the samples leaves the name alone, so it does not matter which argument is evaluated
  // first.
  return eng::AudioClip::fromFloats(sound->name(), sound->takeSamples());
}

// Higher variants are longer and sweep a narrower range: variant 0 lasts 0.36 s and reaches from
// 300 to 2400 Hz, variant 2 lasts 0.5 s and reaches from 540 to 1700 Hz.
std::unique_ptr<SoundSynthesis> wooshSound(int v) {
  const float length = 0.36f + 0.07f * static_cast<float>(v);
  const float lowHz = 300.0f + 120.0f * static_cast<float>(v),
              highHz = 2400.0f - 350.0f * static_cast<float>(v);
  return setMember("woosh", v, length,
                   [=, noise = synth::Noise(seedFor(1, v)), band = synth::BandPass()](std::size_t i) mutable {
                     const float x = timeAt(i) / length;
                     // The band rises as the blade nears and falls as it passes; the swell peaks a little
                     // late.
                     const float sweep = std::sin(kPi * x);
                     // The inner power reaches one half at x = 0.42, so the loudest moment comes
                     // shortly before the band's highest point at x = 0.5.
                     const float swell = std::pow(std::sin(kPi * std::pow(x, 0.8f)), 1.5f);
                     // Squaring the sweep lets the band leave and reach its lowest pitch gently.
                     // For variant 0 at x = 0.25 the square is 0.5, which puts the centre at 1350
                     // Hz.
                     return band.process(noise.next(), lowHz + (highHz - lowHz) * sweep * sweep, 2.5f) *
                            swell;
                   });
}

std::unique_ptr<SoundSynthesis> bladeHitSound(int v) {
  const float length = 0.55f + 0.05f * static_cast<float>(v);
  const float baseHz = 410.0f + 63.0f * static_cast<float>(v);
  // Modes of a free metal bar: far from harmonic, which is what makes it sound metallic.
  static constexpr float kRatios[] = {1.0f, 2.756f, 5.404f, 8.933f};
  static constexpr float kLevels[] = {1.0f, 0.6f, 0.4f, 0.25f};
  // Higher partials start quieter and die sooner, so the hit begins bright and ends on its base
  // tone: in variant 0 the top one, near 3660 Hz, has a time constant of 0.045 s against 0.22 s
  // for the 410 Hz base.
  static constexpr float kTaus[] = {0.22f, 0.14f, 0.08f, 0.045f};
  return setMember("bladeHit", v, length,
                   [=, partials = std::array<synth::Oscillator, 4>(), noise = synth::Noise(seedFor(2, v)),
                    click = synth::OnePole()](std::size_t i) mutable {
                     const float t = timeAt(i);
                     float ring = 0;
                     for (int k = 0; k < 4; ++k)
                       ring += partials[k].next(baseHz * kRatios[k]) * kLevels[k] * decay(t, kTaus[k]);
                     const float strike = click.high(noise.next(), 1500.0f) * decay(t, 0.006f);
                     // The attack ramp is for the ring alone; the noise burst goes without it, so
                     // the strike keeps its hard edge.
                     return ring * attack(t, 0.001f) + strike * 1.5f;
                   });
}

std::unique_ptr<SoundSynthesis> cutSound(int v) {
  const float fv = static_cast<float>(v);
  const float length = 0.17f + 0.035f * fv;
  return setMember("cut", v, length,
                   [=, noise = synth::Noise(seedFor(3, v)), hiss = synth::OnePole(),
                    slice = synth::BandPass(), thump = synth::Oscillator()](std::size_t i) mutable {
                     const float t = timeAt(i);
                     // One noise value feeds both filters, so the hiss and the sweeping band are
                     // shaped from the same noise.
                     const float n = noise.next();
                     const float bright = hiss.high(n, 2200.0f + 400.0f * fv) * decay(t, 0.045f);
                     // The centre of the band drops from about 6400 Hz towards 1200 Hz while its
                     // level fades.
                     const float swept =
                         slice.process(n, 5200.0f * decay(t, 0.09f) + 1200.0f, 4.0f) * decay(t, 0.07f);
                     const float body = thump.next(140.0f - 25.0f * fv) * decay(t, 0.03f) * 0.5f;
                     return (bright + swept + body) * attack(t, 0.002f);
                   });
}

std::unique_ptr<SoundSynthesis> grabSound(int v) {
  const float fv = static_cast<float>(v);
  const float length = 0.09f + 0.025f * fv;
  return setMember("grab", v, length,
                   [=, noise = synth::Noise(seedFor(4, v)), paper = synth::BandPass(),
                    pop = synth::Oscillator(), crackle = 0.0f](std::size_t i) mutable {
                     const float t = timeAt(i);
                     // Paper: sparse random ticks, each ringing briefly, filtered to a crisp band.
                     if (noise.unit() < 0.04f) crackle = noise.next();
                     // A tick loses 7% per sample, so it is down to about half after ten.
                     crackle *= 0.93f;
                     const float rustle =
                         paper.process(crackle, 3200.0f + 500.0f * fv, 1.5f) * decay(t, 0.035f);
                     // The pop starts near twice its pitch and drops within some hundredths of a
                     // second: from 380 to 190 Hz for variant 0.
                     const float soft =
                         pop.next((190.0f + 35.0f * fv) * (1.0f + decay(t, 0.01f))) * decay(t, 0.02f) * 0.6f;
                     return (rustle + soft) * attack(t, 0.003f);
                   });
}

std::unique_ptr<SoundSynthesis> explosionSound(int v) {
  const float fv = static_cast<float>(v);
  const float length = 1.1f + 0.08f * fv;
  return setMember("explosion", v, length,
                   [=, noise = synth::Noise(seedFor(5, v)), rumble = synth::OnePole(),
                    rumble2 = synth::OnePole(), boom = synth::Oscillator()](std::size_t i) mutable {
                     const float t = timeAt(i);
                     // Written as a floor plus a fading rest, so the variant moves just the start:
                     // 85 Hz for variant 0 and 95 Hz for variant 1, both falling towards 32 Hz.
                     const float glide = 32.0f + (85.0f + 10.0f * fv - 32.0f) * decay(t, 0.18f);
                     const float low = boom.next(glide) * decay(t, 0.35f + 0.05f * fv);
                     // Two low-passes in a row, the cutoff closing as the blast fades.
                     const float cutoff = 180.0f + 2300.0f * decay(t, 0.12f);
                     const float debris =
                         rumble2.low(rumble.low(noise.next(), cutoff), cutoff) * decay(t, 0.28f) * 2.2f;
                     // The tanh bends the sum smoothly into the range from -1 to 1. Without it a
                     // lone spike where boom and debris meet would set the peak, and the scaling
                     // would leave the rest of the blast quieter.
                     return std::tanh((low + debris) * 1.6f) * attack(t, 0.004f);
                   });
}

std::unique_ptr<SoundSynthesis> bossStingSound() {
  constexpr float kLength = 1.0f;
  // A minor with the octave over a low A, each tone a bright stack of harmonics.
  static constexpr float kTones[] = {110.0f, 130.81f, 164.81f, 220.0f};
  constexpr int kHarmonics = 6;
  return recipe("bossSting", kLength, 0.06f, kPeak,
                [voices = std::array<synth::Oscillator, 4>(), drum = synth::Oscillator(),
                 soften = synth::OnePole()](std::size_t i) mutable {
                  const float t = timeAt(i);
                  float chord = 0;
                  // Each tone is tuned 0.2% further up than the one before, the top one to about
                  // 221.3 Hz, so harmonics that would coincide beat slowly against each other.
                  for (int tone = 0; tone < 4; ++tone)
                    chord += voices[tone].nextHarmonics(
                        kTones[tone] * (1.0f + 0.002f * static_cast<float>(tone)), kHarmonics);
                  // The chord settles towards 0.35 of its level and not towards silence, so it is
                  // the recipe's longer fade of 0.06 s that ends it without a click.
                  const float swell = attack(t, 0.02f) * (0.35f + 0.65f * decay(t, 0.45f));
                  const float hit =
                      drum.next(55.0f * (1.0f + 0.5f * decay(t, 0.03f))) * decay(t, 0.25f) * 1.5f;
                  // The low-pass takes the edge off the chord alone; the drum is added after it.
                  // The factor 0.25 evens out the four voices.
                  return soften.low(chord * swell * 0.25f, 3000.0f) + hit;
                });
}

std::unique_ptr<SoundSynthesis> wheelTickSound() {
  return recipe("wheelTick", 0.05f, kFadeOut, kPeak,
                [noise = synth::Noise(seedFor(7, 0)), edge = synth::OnePole(),
                 tone = synth::Oscillator()](std::size_t i) mutable {
                  const float t = timeAt(i);
                  return tone.next(2600.0f) * decay(t, 0.006f) +
                         edge.high(noise.next(), 4000.0f) * decay(t, 0.0015f);
                });
}

std::unique_ptr<SoundSynthesis> counterTickSound() {
  // The lower peak, 0.54 against the usual 0.9, keeps this tick under the other effects once the
  // clip is scaled.
  return recipe("counterTick", 0.04f, kFadeOut, kPeak * 0.6f,
                [tone = synth::Oscillator(), soften = synth::OnePole()](std::size_t i) mutable {
                  const float t = timeAt(i);
                  return soften.low(tone.next(1500.0f * (1.0f + 0.3f * decay(t, 0.004f))) * decay(t, 0.008f),
                                    5000.0f);
                });
}

}  // namespace content
