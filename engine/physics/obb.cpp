/*
 * Builds oriented boxes from transforms and answers geometric queries on them by working along the
 * box's own axes.
 */
#include "engine/physics/obb.h"

#include "engine/physics/mat3.h"

namespace eng {

Obb Obb::fromPose(Vec3 position, Quat rotation, Vec3 scale, Vec3 localCenter, Vec3 localHalf) {
  Obb box;
  box.center = position + rotation * scaleBy(scale, localCenter);
  Mat3 r = Mat3::rotation(rotation);
  for (int i = 0; i < 3; ++i) box.axis[i] = r.col[i];
  Vec3 h = scaleBy(scale, localHalf);
  // A mirroring scale is negative, but the half extents must not be: closestPoint clamps between
  // -h and h.
  box.half = {std::fabs(h.x), std::fabs(h.y), std::fabs(h.z)};
  return box;
}

Aabb Obb::bounds() const {
  Vec3 extent;
  for (int i = 0; i < 3; ++i) {
    float e = 0;
    // Each box axis adds its projection: a unit half-size square turned 45 degrees reaches 0.71 +
    // 0.71 = 1.41.
    for (int k = 0; k < 3; ++k) e += std::fabs(axisOf(axis[k], i)) * axisOf(half, k);
    axisOf(extent, i) = e;
  }
  return {center - extent, center + extent};
}

Vec3 Obb::closestPoint(Vec3 p) const {
  Vec3 local = toLocal(p);
  Vec3 result = center;
  for (int i = 0; i < 3; ++i) {
    float h = axisOf(half, i);
    result += axis[i] * clampf(axisOf(local, i), -h, h);
  }
  return result;
}

void Obb::corners(Vec3 out[8]) const {
  for (int i = 0; i < 8; ++i) {
    // Bits of i pick the signs: corner 5 is +x, -y, +z.
    Vec3 x = axis[0] * (i & 1 ? half.x : -half.x);
    Vec3 y = axis[1] * (i & 2 ? half.y : -half.y);
    Vec3 z = axis[2] * (i & 4 ? half.z : -half.z);
    out[i] = center + x + y + z;
  }
}

}  // namespace eng
