// The clips one audio source is playing: its main clip and any one-shots laid
// over it. A copy is silent: playback belongs to the source that started it.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

class VoiceSet {
 public:
  // One-shots beyond this many replace the oldest.
  static constexpr std::size_t kMaxOneShots = 16;

  VoiceSet() { oneShots_.reserve(kMaxOneShots); }
  VoiceSet(const VoiceSet&) : VoiceSet() {}
  VoiceSet& operator=(const VoiceSet&) = delete;

  // Plays the main clip from its start.
  void startMain(AudioClipPtr clip);
  void addOneShot(AudioClipPtr clip, float volume);
  void stopAll();
  bool playing() const { return mainPlaying_ || !oneShots_.empty(); }
  std::size_t oneShotCount() const { return oneShots_.size(); }

  // Moves every voice on by `frames` output frames without making sound.
  void advance(double frames, float pitch, bool loop);
  // Adds `frames` frames of sound times `gain` into out; every channel of an
  // interleaved frame gets the same value.
  void mixInto(float* out, std::size_t frames, int channels, float gain, float pitch, bool loop);

 private:
  struct Voice {
    AudioClipPtr clip;
    double position = 0;  // in clip frames
    float volume = 1;
  };
  // Both return false once the voice has played to its end.
  static bool advanceVoice(Voice& voice, double clipFrames, bool loop);
  static bool mixVoice(Voice& voice, float* out, std::size_t frames, int channels, float gain, double step,
                       bool loop);
  // Runs `step` on every one-shot in order and drops those it returns false for.
  template <class Step>
  void keepOneShotsWhere(Step step) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < oneShots_.size(); ++i) {
      if (!step(oneShots_[i])) continue;
      if (kept != i) oneShots_[kept] = std::move(oneShots_[i]);
      ++kept;
    }
    oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(kept), oneShots_.end());
  }

  Voice main_;
  bool mainPlaying_ = false;
  std::vector<Voice> oneShots_;
};

}  // namespace eng
