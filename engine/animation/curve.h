// A float that changes over time, given by keyframes: linear or eased between
// neighbouring keys and held flat before the first key and after the last.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
};

enum class Interpolation : std::uint8_t {
  Linear,  // straight lines between keys
  Eased,   // flat at every key, smooth in between
};

class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys, Interpolation interpolation = Interpolation::Linear);

  // Keys stay sorted by time; a key at an existing time goes after it.
  void addKey(float time, float value);
  float evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  Interpolation interpolation() const { return interpolation_; }
  void setInterpolation(Interpolation interpolation) { interpolation_ = interpolation; }

 private:
  std::vector<Keyframe> keys_;
  Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace eng
