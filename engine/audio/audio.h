// The audio module: keeps every live audio source, pauses them all at once,
// and mixes what they play into a float buffer for the sound back end.
//
// With the null output (headless, or no device could be opened) nothing is
// mixed: voices advance by each frame's real time so that isPlaying() and
// clip ends come when they would with a device. A back end that opened a
// device switches to Output::Device and calls mix() on the main thread to
// fill its buffers; voices then advance by what is mixed.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/module.h"

namespace eng {

class AudioSource;

class Audio : public Module {
 public:
  enum class Output { Null, Device };

  explicit Audio(Output output = Output::Null) : output_(output) {}

  void setOutput(Output output) { output_ = output; }
  Output output() const { return output_; }

  // While paused no source advances and the mix is silent; playing a clip
  // meanwhile queues it to start when play resumes.
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  // Writes `frames` frames of the mix at AudioClip::kSampleRate, each frame
  // `channels` interleaved floats with the same value, clamped to [-1, 1].
  void mix(float* out, std::size_t frames, int channels = 1);

  std::size_t sourceCount() const { return sources_.size(); }
  // Whether any source but this one is sounding (music ducks under the effects).
  bool othersPlaying(const AudioSource& except) const;

  void onAfterUpdate(World& world, float dt) override;

 private:
  friend class AudioSource;
  void add(AudioSource& source);
  void remove(AudioSource& source);

  std::vector<AudioSource*> sources_;
  Output output_;
  bool paused_ = false;
};

}  // namespace eng
