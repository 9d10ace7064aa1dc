// Sort-and-sweep broadphase: boxes are kept sorted along the axis on which
// their centres spread most, so nearly unchanged scenes re-sort in linear time.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/obb.h"

namespace eng {

class SweepAndPrune {
 public:
  using Pair = std::pair<std::uint32_t, std::uint32_t>;
  // Appends to pairs every pair of indices into boxes whose boxes overlap and of
  // which at least one is marked in wanted (one entry per box): two boxes that
  // can never act on each other (fixed against fixed) are never paired.
  void findPairs(const std::vector<Aabb>& boxes, const std::vector<std::uint8_t>& wanted,
                 std::vector<Pair>& pairs);
  void reserve(std::size_t boxes);

 private:
  void chooseAxis(const std::vector<Aabb>& boxes);
  std::vector<std::uint32_t> order_;
  int axis_ = 0;
};

}  // namespace eng
