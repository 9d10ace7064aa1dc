#include "engine/physics/mesh_collider.h"

#include <algorithm>

namespace eng {

void MeshCollider::setSharedMesh(SharedVertices vertices) {
  mesh_ = std::move(vertices);
  // Cleared first, so a null or empty mesh leaves no shape.
  box_.reset();
  if (!mesh_ || mesh_->empty()) return;
  Vec3 lo = mesh_->front(), hi = lo;
  for (const Vec3& v : *mesh_) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  // Vertices from x = -1 to 3 give centre 1 and half size 2.
  box_ = LocalBox{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

}  // namespace eng
