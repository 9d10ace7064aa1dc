// A mono sound at the engine's fixed sample rate, stored as floats or 16-bit
// integers. Clips are immutable once made and shared by pointer; a deferred
// clip gets its samples once, after it is handed out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  // Samples in [-1, 1].
  static AudioClipPtr fromFloats(std::string name, std::vector<float> samples);
  // Samples scaled so that 32767 is full scale.
  static AudioClipPtr fromInt16(std::string name, std::vector<std::int16_t> samples);
  // A clip of `frames` frames whose samples are still being made: they arrive with
  // setSamples. Reading a sample before then calls `makeNow`, which must call setSamples,
  // so an unfinished clip is never heard. Only the main thread may read or fill it.
  static std::shared_ptr<AudioClip> deferred(std::string name, std::size_t frames,
                                             std::function<void()> makeNow);
  // A deferred clip's samples; a count other than its frames is cut or padded with silence.
  void setSamples(std::vector<float> samples);
  bool samplesMade() const { return !makeNow_; }

  const std::string& name() const { return name_; }
  std::size_t frames() const { return frames_; }
  // Seconds at the normal pitch.
  float length() const { return static_cast<float>(frames()) / kSampleRate; }
  float sample(std::size_t frame) const {
    if (makeNow_) makePending();
    return madeSample(frame);
  }
  // Linear interpolation between neighbouring frames; the last frame holds, and
  // a looping clip wraps to its first frame.
  float sampleAt(double position, bool wrap) const;

 private:
  AudioClip() = default;
  void makePending() const;
  // A sample of a clip whose samples exist.
  float madeSample(std::size_t frame) const {
    return ints_.empty() ? floats_[frame] : static_cast<float>(ints_[frame]) * (1.0f / 32768.0f);
  }
  std::string name_;
  std::size_t frames_ = 0;
  std::vector<float> floats_;
  std::vector<std::int16_t> ints_;
  mutable std::function<void()> makeNow_;
};

}  // namespace eng
