/*
 * Keeps keyframes sorted by time and finds a value by binary search for the two keys around the
 * time asked for.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace eng {

Curve::Curve(std::initializer_list<Keyframe> keys, Interpolation interpolation)
    : interpolation_(interpolation) {
  keys_.reserve(keys.size());
  for (const Keyframe& k : keys) addKey(k.time, k.value);
}

void Curve::addKey(float time, float value) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, Keyframe{time, value});
}

float Curve::evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The checks above leave a time strictly between the end keys, so next is neither begin nor end.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  // With linear keys (0, 9) and (0.3, 2), time 0.15 gives f = 0.5 and the value 5.5. Easing turns
  // f = 0.25 into 0.0625 * 2.5, about 0.156.
  float f = span > 0 ? (time - a.time) / span : 1.0f;
  if (interpolation_ == Interpolation::Eased) f = f * f * (3 - 2 * f);
  return a.value + (b.value - a.value) * f;
}

}  // namespace eng
