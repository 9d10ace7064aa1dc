/*
 * Keeps pointers to the registered sources and moves their voices on by one of two routes. mix()
 * adds them into a float buffer, while onAfterUpdate() advances them silently under the null
 * output. While paused, neither route moves a voice.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace eng {

void Audio::add(AudioSource& source) { sources_.push_back(&source); }

void Audio::remove(AudioSource& source) {
  auto it = std::find(sources_.begin(), sources_.end(), &source);
  // An unregistered source is ignored; otherwise the last entry fills the gap, so order is not
  // kept.
  if (it == sources_.end()) return;
  *it = sources_.back();
  sources_.pop_back();
}

bool Audio::othersPlaying(const AudioSource& except) const {
  return std::any_of(sources_.begin(), sources_.end(),
                     [&](const AudioSource* s) { return s != &except && s->isPlaying(); });
}

void Audio::mix(float* out, std::size_t frames, int channels) {
  if (channels < 1) return;
  std::fill(out, out + frames * static_cast<std::size_t>(channels), 0.0f);
  if (paused_) return;
  for (AudioSource* s : sources_)
    if (s->isPlaying()) s->voices_.mixInto(out, frames, channels, s->gain(), s->effectivePitch(), s->loop);
  // Clamped after all sources are summed: 0.75 plus 0.5 gives 1.25, written as 1.
  for (std::size_t i = 0, n = frames * static_cast<std::size_t>(channels); i < n; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Audio::onAfterUpdate(World& world, float) {
  // With a device, mix() advances the voices, so advancing here too would count time twice.
  if (output_ != Output::Null || paused_) return;
  // Sound runs on real time: slowing the game clock does not slow it.
  const double frames = static_cast<double>(world.time().unscaledDeltaTime) * AudioClip::kSampleRate;
  for (AudioSource* s : sources_)
    if (s->isPlaying()) s->voices_.advance(frames, s->effectivePitch(), s->loop);
}

}  // namespace eng
