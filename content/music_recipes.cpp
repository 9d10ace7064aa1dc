#include "content/music_recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/core/math.h"

namespace content {

namespace {

using eng::kPi;
namespace synth = eng::synth;

// How an instrument sounds: its second harmonic, its rise and its fall (seconds to 1/e), a
// slight detuned twin for a shimmer, or noise instead of a tone; and how long it rings.
struct Instrument {
  float second, attack, tau, detune;
  bool noise;
  float rings;
};
enum Voice : std::uint8_t { kPluck, kPad, kBass, kKick, kHat };
constexpr Instrument kInstruments[] = {
    {0.35f, 0.004f, 0.22f, 0, false, 0.9f},  // pluck
    {0, 0.35f, 1.2f, 1.004f, false, 2.6f},   // pad: a slow swell and a long fade
    {0.25f, 0.006f, 0.35f, 0, false, 1.0f},  // bass
    {0, 0.002f, 0.12f, 0, false, 0.4f},      // kick: a low thump
    {0, 0.001f, 0.025f, 0, true, 0.15f},     // hat
};

// One note of a bar's pattern: on a beat, a tone of the bar's chord (0 root, 1 third, 2 fifth,
// 3 octave) in an octave above or below, or a fixed pitch (tone -1: the kick, the hat).
struct Hit {
  float beat;
  std::int8_t tone, octave;
  Voice voice;
  float level;
};
struct Chord {
  int root, third, fifth;  // semitones from A4
};
struct LoopDesign {
  const char* name;
  float bpm;
  Chord bars[4];
  const Hit* pattern;
  std::size_t hits;
};

// C, A minor, F, G; a pad, a bass on the first and third beats, an arpeggio in eighths.
constexpr Hit kMenuBar[] = {
    {0, 0, 0, kPad, 0.22f},      {0, 1, 0, kPad, 0.22f},      {0, 2, 0, kPad, 0.22f},
    {0, 0, -1, kBass, 0.5f},     {2, 0, -1, kBass, 0.5f},     {0, 0, 1, kPluck, 0.32f},
    {0.5f, 1, 1, kPluck, 0.32f}, {1, 2, 1, kPluck, 0.32f},    {1.5f, 3, 1, kPluck, 0.32f},
    {2, 2, 1, kPluck, 0.32f},    {2.5f, 1, 1, kPluck, 0.32f}, {3, 2, 1, kPluck, 0.32f},
    {3.5f, 1, 1, kPluck, 0.32f},
};
constexpr LoopDesign kMenuLoop{
    "menuMusic", 96, {{-9, 4, 7}, {-12, 3, 7}, {-16, 4, 7}, {-14, 4, 7}}, kMenuBar, std::size(kMenuBar)};

// A minor, F, C, G; a kick on the beats, a hat between, a bass and a riff in eighths.
constexpr Hit kRunBar[] = {
    {0, -1, 0, kKick, 0.8f},     {1, -1, 0, kKick, 0.8f},     {2, -1, 0, kKick, 0.8f},
    {3, -1, 0, kKick, 0.8f},     {0.5f, -1, 0, kHat, 0.35f},  {1.5f, -1, 0, kHat, 0.35f},
    {2.5f, -1, 0, kHat, 0.35f},  {3.5f, -1, 0, kHat, 0.35f},  {0, 0, -1, kBass, 0.45f},
    {0.5f, 0, 0, kBass, 0.45f},  {1, 0, -1, kBass, 0.45f},    {1.5f, 0, 0, kBass, 0.45f},
    {2, 0, -1, kBass, 0.45f},    {2.5f, 0, 0, kBass, 0.45f},  {3, 0, -1, kBass, 0.45f},
    {3.5f, 0, 0, kBass, 0.45f},  {0, 0, 1, kPluck, 0.28f},    {0.5f, 2, 1, kPluck, 0.28f},
    {1, 1, 1, kPluck, 0.28f},    {1.5f, 2, 1, kPluck, 0.28f}, {2, 3, 1, kPluck, 0.28f},
    {2.5f, 2, 1, kPluck, 0.28f}, {3, 1, 1, kPluck, 0.28f},    {3.5f, 2, 1, kPluck, 0.28f},
};
constexpr LoopDesign kRunLoop{
    "runMusic", 120, {{-12, 3, 7}, {-16, 4, 7}, {-9, 4, 7}, {-14, 4, 7}}, kRunBar, std::size(kRunBar)};

struct Note {
  float start, hz, level;
  Voice voice;
};

// A sine from a table of one cycle, read between its entries: the loops are long, so their
// tones are made cheaply.
constexpr std::size_t kSineSteps = 4096;
float sine(double cycles) {
  static const auto table = [] {
    std::array<float, kSineSteps + 1> t{};
    for (std::size_t i = 0; i <= kSineSteps; ++i)
      t[i] =
          static_cast<float>(std::sin(2.0 * static_cast<double>(kPi) * static_cast<double>(i) / kSineSteps));
    return t;
  }();
  const double at = (cycles - std::floor(cycles)) * kSineSteps;
  const auto i = static_cast<std::size_t>(at);
  return table[i] + (table[i + 1] - table[i]) * static_cast<float>(at - static_cast<double>(i));
}

// A stateless noise value per sample, so any stretch of a note can be made on its own.
float noiseAt(std::size_t i) {
  std::uint32_t x = static_cast<std::uint32_t>(i) * 0x9E3779B1u + 0x7F4A7C15u;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  return static_cast<float>(x & 0xFFFFu) / 32767.5f - 1.0f;
}

class MusicLoop final : public SoundSynthesis {
 public:
  MusicLoop(const char* name, float seconds, std::vector<Note> notes)
      : SoundSynthesis(name, seconds, 0, 0.9f), notes_(std::move(notes)) {}

 private:
  void render(float* out, std::size_t from, std::size_t to) override {
    std::fill(out + from, out + to, 0.0f);
    const std::size_t loop = frames();
    for (const Note& n : notes_) {
      const auto first = static_cast<std::size_t>(n.start * synth::kRate);
      const std::size_t end = first + static_cast<std::size_t>(kInstruments[n.voice].rings * synth::kRate);
      // Its stretch in this loop, and what rings past the end, heard again from the start.
      add(n, out, std::max(from, first), std::min(to, end), first);
      if (end > loop) add(n, out, from, std::min(to, end - loop), first - loop);
    }
  }
  // Adds the note over samples [lo, hi); it started at sample `start` (before 0 when it wraps).
  static void add(const Note& n, float* out, std::size_t lo, std::size_t hi, std::size_t start) {
    if (lo >= hi) return;
    const Instrument& in = kInstruments[n.voice];
    // The fall runs on from sample to sample; unsigned wrap gives the time since a wrapped start.
    float level = n.level * synth::decay(synth::timeAt(lo - start), in.tau);
    const float fall = synth::decay(1 / synth::kRate, in.tau);
    for (std::size_t i = lo; i < hi; ++i, level *= fall) {
      const float u = synth::timeAt(i - start);
      const double c = static_cast<double>(n.hz) * u;
      const float tone = in.noise
                             ? noiseAt(i) - noiseAt(i + 1)
                             : sine(c) + in.second * sine(2 * c) + (in.detune > 0 ? sine(c * in.detune) : 0);
      out[i] += level * tone * synth::attack(u, in.attack);
    }
  }

  std::vector<Note> notes_;
};

std::unique_ptr<SoundSynthesis> musicLoop(const LoopDesign& d) {
  const float beat = 60.0f / d.bpm;
  std::vector<Note> notes;
  for (std::size_t bar = 0; bar < std::size(d.bars); ++bar) {
    const Chord& c = d.bars[bar];
    const int tones[] = {0, c.third, c.fifth, 12};
    for (const Hit& h : std::span(d.pattern, d.hits)) {
      const int semitones = c.root + tones[std::max<int>(h.tone, 0)] + 12 * h.octave;
      // A4 times 2^(semitones/12); the kick sits at a fixed low pitch.
      const float hz = h.tone < 0 ? 55.0f : 440.0f * std::exp2(static_cast<float>(semitones) / 12.0f);
      notes.push_back({(static_cast<float>(bar) * 4 + h.beat) * beat, hz, h.level, h.voice});
    }
  }
  return std::make_unique<MusicLoop>(d.name, 16 * beat, std::move(notes));
}

}  // namespace

std::unique_ptr<SoundSynthesis> menuMusicLoop() { return musicLoop(kMenuLoop); }

std::unique_ptr<SoundSynthesis> runMusicLoop() { return musicLoop(kRunLoop); }

}  // namespace content
