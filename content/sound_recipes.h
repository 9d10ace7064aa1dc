// The game's sound effects, synthesised instead of loaded from files. Each
// recipe takes a variant number that changes its tuning and noise seed, so a
// set of variants never sounds the same twice; the same variant always gives
// the same samples. A recipe runs a stretch of samples at a time, so its work
// can be spread over frames: however it is cut, the same samples come out.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

class SoundSynthesis {
 public:
  virtual ~SoundSynthesis() = default;
  const std::string& name() const { return name_; }
  std::size_t frames() const { return samples_.size(); }
  bool done() const { return made_ == samples_.size(); }
  // Makes up to `count` more samples.
  void make(std::size_t count);
  // Once done: the samples, faded out and scaled to the recipe's peak (moved out).
  std::vector<float> takeSamples();

 protected:
  SoundSynthesis(std::string name, float seconds, float fadeOutSeconds, float peak);

 private:
  // Writes samples [from, to), in order.
  virtual void render(float* out, std::size_t from, std::size_t to) = 0;
  std::string name_;
  std::vector<float> samples_;
  std::size_t made_ = 0;
  float fadeOut_, peak_;
};

std::unique_ptr<SoundSynthesis> wooshSound(int variant);      // a blade cutting the air: swept band of noise
std::unique_ptr<SoundSynthesis> bladeHitSound(int variant);   // metal on wood: inharmonic ringing partials
std::unique_ptr<SoundSynthesis> cutSound(int variant);        // a short bright slice of noise
std::unique_ptr<SoundSynthesis> grabSound(int variant);       // a paper rustle with a soft pop
std::unique_ptr<SoundSynthesis> explosionSound(int variant);  // a low falling boom under fading noise
std::unique_ptr<SoundSynthesis> bossStingSound();             // a short dramatic minor chord
std::unique_ptr<SoundSynthesis> wheelTickSound();             // a short click
std::unique_ptr<SoundSynthesis> counterTickSound();           // a soft, low tick: a counter counting

// Runs a recipe to the end: its whole clip now.
eng::AudioClipPtr synthesise(std::unique_ptr<SoundSynthesis> sound);

}  // namespace content
