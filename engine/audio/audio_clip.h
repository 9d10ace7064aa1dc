// A mono sound at the engine's fixed sample rate, stored as floats or 16-bit
// integers. Clips are immutable once made and shared by pointer.
#pragma once
#include <cstddef>
#include <cstdint>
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

  const std::string& name() const { return name_; }
  std::size_t frames() const { return floats_.empty() ? ints_.size() : floats_.size(); }
  // Seconds at the normal pitch.
  float length() const { return static_cast<float>(frames()) / kSampleRate; }
  float sample(std::size_t frame) const {
    return floats_.empty() ? static_cast<float>(ints_[frame]) * (1.0f / 32768.0f) : floats_[frame];
  }
  // Linear interpolation between neighbouring frames; the last frame holds, and
  // a looping clip wraps to its first frame.
  float sampleAt(double position, bool wrap) const;

 private:
  AudioClip() = default;
  std::string name_;
  std::vector<float> floats_;
  std::vector<std::int16_t> ints_;
};

}  // namespace eng
