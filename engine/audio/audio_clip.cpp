/*
 * Makes clips that fill one of two sample stores, and reads them at fractional positions.
 */
#include "engine/audio/audio_clip.h"

namespace eng {

AudioClipPtr AudioClip::fromFloats(std::string name, std::vector<float> samples) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->floats_ = std::move(samples);
  return clip;
}

AudioClipPtr AudioClip::fromInt16(std::string name, std::vector<std::int16_t> samples) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->ints_ = std::move(samples);
  return clip;
}

float AudioClip::sampleAt(double position, bool wrap) const {
  const std::size_t n = frames();
  // Negative positions must go before the cast, which is undefined from -1 downwards.
  if (n == 0 || position < 0) return 0;
  auto i = static_cast<std::size_t>(position);
  if (i >= n) return 0;
  const float t = static_cast<float>(position - static_cast<double>(i));
  const float a = sample(i);
  // Between samples 0.2 and 0.6, a position a quarter of the way gives 0.3. On the last frame a
  // wrapping read blends toward frame 0; otherwise b equals a and the value holds.
  const float b = i + 1 < n ? sample(i + 1) : (wrap ? sample(0) : a);
  return a + (b - a) * t;
}

}  // namespace eng
