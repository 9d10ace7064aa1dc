/*
 * Numbers mesh states, fits bounds to positions and checks that a mesh's arrays agree.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>

namespace eng {

std::uint64_t MeshStamp::next() {
  // Atomic, so threads making meshes at once never draw the same number.
  static std::atomic<std::uint64_t> count{0};
  return ++count;
}

void Mesh::recalculateBounds() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  // Starting from a zero box would wrongly take in the origin.
  bounds = {positions[0], positions[0]};
  for (Vec3 p : positions) bounds.encapsulate(p);
}

bool Mesh::valid() const {
  if (normals.size() != positions.size()) return false;
  if (!colors.empty() && colors.size() != positions.size()) return false;
  if (indices.size() % 3 != 0) return false;
  return std::all_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i < positions.size(); });
}

}  // namespace eng
