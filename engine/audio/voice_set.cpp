/*
 * Plays a main voice and a list of one-shots by moving a fractional read position through each
 * clip, with pitch as the number of clip frames per output frame. Mixing and silent advancing move
 * the same positions, so a stretch of time goes through one or the other, not both. Only the main
 * voice can loop.
 */
#include "engine/audio/voice_set.h"

#include <cmath>

namespace eng {

void VoiceSet::startMain(AudioClipPtr clip) {
  main_ = Voice{std::move(clip), 0, 1};
  // Checks main_.clip because clip has been moved from. A null or empty clip leaves the main voice
  // stopped.
  mainPlaying_ = main_.clip && main_.clip->frames() > 0;
}

void VoiceSet::addOneShot(AudioClipPtr clip, float volume) {
  if (!clip || clip->frames() == 0) return;
  // The list stays in starting order, so the front is the oldest. Erasing before adding keeps the
  // size within the reserved capacity, so push_back doesn't reallocate.
  if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
  oneShots_.push_back(Voice{std::move(clip), 0, volume});
}

void VoiceSet::stopAll() {
  mainPlaying_ = false;
  main_.clip.reset();
  oneShots_.clear();
}

bool VoiceSet::advanceVoice(Voice& voice, double clipFrames, bool loop) {
  const auto n = static_cast<double>(voice.clip->frames());
  voice.position += clipFrames;
  if (voice.position < n) return true;
  if (!loop) return false;
  // Keeps the overshoot, so a loop stays in time: position 250 in a 100-frame clip becomes 50.
  voice.position = std::fmod(voice.position, n);
  return true;
}

void VoiceSet::advance(double frames, float pitch, bool loop) {
  const double step = frames * static_cast<double>(pitch);
  if (mainPlaying_) mainPlaying_ = advanceVoice(main_, step, loop);
  keepOneShotsWhere([step](Voice& v) { return advanceVoice(v, step, false); });
}

bool VoiceSet::mixVoice(Voice& voice, float* out, std::size_t frames, int channels, float gain, double step,
                        bool loop) {
  const AudioClip& clip = *voice.clip;
  const auto n = static_cast<double>(clip.frames());
  const float g = gain * voice.volume;
  for (std::size_t i = 0; i < frames; ++i) {
    // Wraps before reading, since the last step, perhaps in an earlier call, may have passed the
    // end.
    if (voice.position >= n) {
      if (!loop) return false;
      voice.position = std::fmod(voice.position, n);
    }
    const float s = clip.sampleAt(voice.position, loop) * g;
    float* frame = out + i * static_cast<std::size_t>(channels);
    // Adds to what is there, so out must already hold silence or other sound.
    for (int c = 0; c < channels; ++c) frame[c] += s;
    voice.position += step;
  }
  // Reports a one-shot that ends exactly with this buffer as finished now, not one call later.
  return loop || voice.position < n;
}

void VoiceSet::mixInto(float* out, std::size_t frames, int channels, float gain, float pitch, bool loop) {
  const auto step = static_cast<double>(pitch);
  if (mainPlaying_) mainPlaying_ = mixVoice(main_, out, frames, channels, gain, step, loop);
  keepOneShotsWhere([&](Voice& v) { return mixVoice(v, out, frames, channels, gain, step, false); });
}

}  // namespace eng
