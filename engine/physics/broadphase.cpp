/*
 * Finds overlapping boxes by sorting their indices by lower edge along one axis, then testing each
 * box only against later ones that start before it ends. The order and axis persist between calls,
 * so each search starts from the last result.
 */
#include "engine/physics/broadphase.h"

#include <algorithm>
#include <numeric>

#include "engine/core/reserve.h"
#include "engine/physics/mat3.h"

namespace eng {

void SweepAndPrune::chooseAxis(const std::vector<Aabb>& boxes) {
  Vec3 sum, sumSq;
  for (const Aabb& b : boxes) {
    Vec3 c = (b.min + b.max) * 0.5f;
    sum += c;
    sumSq += scaleBy(c, c);
  }
  float n = static_cast<float>(boxes.size());
  // Mean of squares minus square of the mean, per component; the caller's size check keeps n above
  // zero.
  Vec3 variance = sumSq / n - scaleBy(sum / n, sum / n);
  int axis = variance.y > variance.x ? 1 : 0;
  if (variance.z > axisOf(variance, axis)) axis = 2;
  // Switching axes costs a full re-sort; only do it for a clear gain.
  if (axis != axis_ && axisOf(variance, axis) > 1.5f * axisOf(variance, axis_)) axis_ = axis;
}

void SweepAndPrune::reserve(std::size_t boxes) { reserveAtLeast(order_, boxes); }

void SweepAndPrune::findPairs(const std::vector<Aabb>& boxes, const std::vector<std::uint8_t>& wanted,
                              std::vector<Pair>& pairs) {
  if (boxes.size() < 2) return;
  int previousAxis = axis_;
  chooseAxis(boxes);
  const int axis = axis_;
  auto key = [&](std::uint32_t i) { return axisOf(boxes[i].min, axis); };
  // A changed count would leave indices missing or out of range. With an equal count the old order
  // is still a valid permutation, however far boxes moved.
  if (order_.size() != boxes.size() || axis != previousAxis) {
    order_.resize(boxes.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::sort(order_.begin(), order_.end(),
              [&](std::uint32_t l, std::uint32_t r) { return key(l) < key(r); });
  }
  // Insertion sort: near-linear when the order from the last step still almost holds.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    std::uint32_t item = order_[i];
    float k = key(item);
    std::size_t j = i;
    while (j > 0 && key(order_[j - 1]) > k) {
      order_[j] = order_[j - 1];
      --j;
    }
    order_[j] = item;
  }
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const Aabb& a = boxes[order_[i]];
    const bool aWanted = wanted[order_[i]] != 0;
    float end = axisOf(a.max, axis);
    for (std::size_t j = i + 1; j < order_.size(); ++j) {
      const Aabb& b = boxes[order_[j]];
      // Later boxes start no earlier, so none can reach a: if a spans 0 to 2, a start of 2 is
      // tested and 2.5 ends the scan.
      if (axisOf(b.min, axis) > end) break;
      if ((aWanted || wanted[order_[j]]) && a.overlaps(b)) pairs.emplace_back(order_[i], order_[j]);
    }
  }
}

}  // namespace eng
