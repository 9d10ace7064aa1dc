#include "content/music_recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/core/math.h"

namespace content {

namespace {

using eng::kPi;
namespace synth = eng::synth;

enum class Voice : std::uint8_t { Pluck, Pad, Bass, Kick, Hat };

struct Note {
  float start;    // seconds into the loop
  float seconds;  // how long it is held (a pad) or how long it may ring
  float hz;
  float level;
  Voice voice;
};

// A stateless noise value per sample, so any stretch of a note can be made on its own.
float noiseAt(std::size_t i) {
  std::uint32_t x = static_cast<std::uint32_t>(i) * 0x9E3779B1u + 0x7F4A7C15u;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  return static_cast<float>(x & 0xFFFFu) / 32767.5f - 1.0f;
}

// A sine from a table of one cycle, read between its entries: the loops are long, so their
// tones are made cheaply.
constexpr std::size_t kSineSteps = 4096;
const std::array<float, kSineSteps + 1>& sineTable() {
  static const auto table = [] {
    std::array<float, kSineSteps + 1> t{};
    for (std::size_t i = 0; i <= kSineSteps; ++i)
      t[i] =
          static_cast<float>(std::sin(2.0 * static_cast<double>(kPi) * static_cast<double>(i) / kSineSteps));
    return t;
  }();
  return table;
}

float sine(double cycles) {
  const double at = (cycles - std::floor(cycles)) * kSineSteps;
  const auto i = static_cast<std::size_t>(at);
  const float f = static_cast<float>(at - static_cast<double>(i));
  const auto& t = sineTable();
  return t[i] + (t[i + 1] - t[i]) * f;
}

// How fast a note's sound dies away (seconds to fall to 1/e).
float tauOf(Voice voice) {
  switch (voice) {
    case Voice::Pluck:
      return 0.22f;
    case Voice::Bass:
      return 0.35f;
    case Voice::Kick:
      return 0.16f;
    case Voice::Hat:
      return 0.025f;
    case Voice::Pad:
      break;
  }
  return 1e9f;  // a pad holds, then fades (below)
}

// A note's tone u seconds after it starts, before its decay: `cycles` is its frequency times u,
// i the sample's index in the loop (for the hat's noise).
float toneAt(const Note& n, double cycles, float u, std::size_t i) {
  switch (n.voice) {
    case Voice::Pluck:
      return (sine(cycles) + 0.35f * sine(2 * cycles) + 0.12f * sine(3 * cycles)) * synth::attack(u, 0.004f);
    case Voice::Pad: {
      const float release = u < n.seconds ? 1.0f : synth::decay(u - n.seconds, 0.3f);
      // A slightly detuned pair: a slow shimmer.
      return (sine(cycles) + sine(cycles * 1.004)) * 0.5f * synth::attack(u, 0.35f) * release;
    }
    case Voice::Bass:
      return (sine(cycles) + 0.25f * sine(2 * cycles)) * synth::attack(u, 0.006f);
    case Voice::Kick: {
      // The pitch falls from about 130 to 50 Hz; the phase is its integral.
      constexpr double kTau = 0.035;
      return sine(50.0 * u + 80.0 * kTau * (1.0 - std::exp(-u / kTau)));
    }
    case Voice::Hat:
      return (noiseAt(i) - noiseAt(i > 0 ? i - 1 : 0)) * 0.5f;
  }
  return 0;
}

// How long after its start a note still sounds.
float ringSeconds(const Note& n) {
  switch (n.voice) {
    case Voice::Pad:
      return n.seconds + 0.8f;
    case Voice::Hat:
      return 0.15f;
    default:
      return std::min(n.seconds, 1.5f);
  }
}

class MusicLoop final : public SoundSynthesis {
 public:
  MusicLoop(std::string name, float seconds, std::vector<Note> notes)
      : SoundSynthesis(std::move(name), seconds, 0, 0.9f), length_(seconds), notes_(std::move(notes)) {}

 private:
  void render(float* out, std::size_t from, std::size_t to) override {
    std::fill(out + from, out + to, 0.0f);
    const auto loopFrames = static_cast<std::size_t>(length_ * synth::kRate);
    for (const Note& n : notes_) {
      const auto first = static_cast<std::size_t>(n.start * synth::kRate);
      const auto ring = static_cast<std::size_t>(ringSeconds(n) * synth::kRate);
      // Its stretch in this loop, and what rings past the end, heard again from the start.
      addStretch(n, out, from, to, first, first + ring, 0);
      if (first + ring > loopFrames)
        addStretch(n, out, from, to, 0, first + ring - loopFrames, loopFrames - first);
    }
  }
  // Adds the note over samples [begin, end) of the loop; `offset` samples of it came before begin.
  // Its phase and decay run on from sample to sample.
  void addStretch(const Note& n, float* out, std::size_t from, std::size_t to, std::size_t begin,
                  std::size_t end, std::size_t offset) const {
    const std::size_t lo = std::max(from, begin), hi = std::min(to, end);
    if (lo >= hi) return;
    const float u0 = synth::timeAt(lo - begin + offset);
    const float tau = tauOf(n.voice);
    const double cyclesPerSample = static_cast<double>(n.hz) / synth::kRate;
    double cycles = static_cast<double>(n.hz) * u0;
    float level = n.level * synth::decay(u0, tau);
    const float fall = synth::decay(1 / synth::kRate, tau);
    for (std::size_t i = lo; i < hi; ++i) {
      out[i] += level * toneAt(n, cycles, u0 + synth::timeAt(i - lo), i);
      level *= fall;
      cycles += cyclesPerSample;
    }
  }

  float length_;
  std::vector<Note> notes_;
};

// Equal temperament from A4 = 440 Hz; semitones from A4.
float pitch(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

struct Chord {
  int root;  // semitones from A4
  int third, fifth;
};

}  // namespace

std::unique_ptr<SoundSynthesis> menuMusicLoop() {
  constexpr float kBeat = 60.0f / 96;
  // C, A minor, F, G: a bar each.
  const Chord chords[] = {{-9, 4, 7}, {-12, 3, 7}, {-16, 4, 7}, {-14, 4, 7}};
  // The arpeggio climbs and falls over the chord, an eighth note at a time.
  const int steps[] = {0, 1, 2, 3, 2, 1, 2, 1};
  std::vector<Note> notes;
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    const float at = static_cast<float>(bar) * 4 * kBeat;
    for (int tone : {0, c.third, c.fifth})
      notes.push_back({at, 4 * kBeat, pitch(c.root + tone), 0.22f, Voice::Pad});
    for (float beat : {0.0f, 2.0f})
      notes.push_back({at + beat * kBeat, 2 * kBeat, pitch(c.root - 12), 0.5f, Voice::Bass});
    const int tones[] = {0, c.third, c.fifth, 12};
    for (int e = 0; e < 8; ++e)
      notes.push_back({at + static_cast<float>(e) * kBeat / 2, kBeat, pitch(c.root + 12 + tones[steps[e]]),
                       0.32f, Voice::Pluck});
  }
  return std::make_unique<MusicLoop>("menuMusic", 16 * kBeat, std::move(notes));
}

std::unique_ptr<SoundSynthesis> runMusicLoop() {
  constexpr float kBeat = 60.0f / 120;
  // A minor, F, C, G.
  const Chord chords[] = {{-12, 3, 7}, {-16, 4, 7}, {-9, 4, 7}, {-14, 4, 7}};
  const int riff[] = {0, 2, 1, 2, 3, 2, 1, 2};
  std::vector<Note> notes;
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    const float at = static_cast<float>(bar) * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat) {
      const float b = at + static_cast<float>(beat) * kBeat;
      notes.push_back({b, kBeat, 0, 0.8f, Voice::Kick});
      notes.push_back({b + kBeat / 2, kBeat / 2, 0, 0.35f, Voice::Hat});
    }
    const int tones[] = {0, c.third, c.fifth, 12};
    for (int e = 0; e < 8; ++e) {
      const float b = at + static_cast<float>(e) * kBeat / 2;
      notes.push_back({b, kBeat / 2, pitch(c.root - 12 + (e % 2 ? 12 : 0)), 0.45f, Voice::Bass});
      notes.push_back({b, kBeat, pitch(c.root + 12 + tones[riff[e]]), 0.28f, Voice::Pluck});
    }
  }
  return std::make_unique<MusicLoop>("runMusic", 16 * kBeat, std::move(notes));
}

}  // namespace content
