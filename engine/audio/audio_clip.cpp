#include "engine/audio/audio_clip.h"

namespace eng {

AudioClipPtr AudioClip::fromFloats(std::string name, std::vector<float> samples) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->frames_ = samples.size();
  clip->floats_ = std::move(samples);
  return clip;
}

AudioClipPtr AudioClip::fromInt16(std::string name, std::vector<std::int16_t> samples) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->frames_ = samples.size();
  clip->ints_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::deferred(std::string name, std::size_t frames,
                                               std::function<void()> makeNow) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->frames_ = frames;
  clip->makeNow_ = std::move(makeNow);
  return clip;
}

void AudioClip::setSamples(std::vector<float> samples) {
  samples.resize(frames_);
  floats_ = std::move(samples);
  makeNow_ = nullptr;
}

void AudioClip::makePending() const {
  // Taken out first: the call fills this clip, which clears what it would run from.
  std::function<void()> make = std::move(makeNow_);
  makeNow_ = nullptr;
  make();
  // Silence rather than a read past the end, should the maker not deliver. Every clip is
  // made non-const, so filling it here is sound.
  if (floats_.size() != frames_) const_cast<AudioClip*>(this)->setSamples({});
}

float AudioClip::sampleAt(double position, bool wrap) const {
  const std::size_t n = frames();
  if (n == 0 || position < 0) return 0;
  auto i = static_cast<std::size_t>(position);
  if (i >= n) return 0;
  if (makeNow_) makePending();
  const float t = static_cast<float>(position - static_cast<double>(i));
  const float a = madeSample(i);
  const float b = i + 1 < n ? madeSample(i + 1) : (wrap ? madeSample(0) : a);
  return a + (b - a) * t;
}

}  // namespace eng
