// Oriented and axis-aligned boxes in world space, the shapes the physics step works on.
#pragma once
#include "engine/core/math.h"

namespace eng {

struct Aabb {
  Vec3 min, max;
  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  Aabb expanded(float by) const { return {min - Vec3{by, by, by}, max + Vec3{by, by, by}}; }
};

struct Obb {
  Vec3 center;
  Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit, right-handed
  Vec3 half;                                         // half extents along each axis

  // A box of localHalf about localCenter in the space of a transform with this pose and scale.
  static Obb fromPose(Vec3 position, Quat rotation, Vec3 scale, Vec3 localCenter, Vec3 localHalf);
  Aabb bounds() const;
  Vec3 closestPoint(Vec3 p) const;
  // Coordinates of a world point along the box axes, relative to the centre.
  Vec3 toLocal(Vec3 p) const {
    Vec3 d = p - center;
    return {dot(d, axis[0]), dot(d, axis[1]), dot(d, axis[2])};
  }
  void corners(Vec3 out[8]) const;
  bool operator==(const Obb&) const = default;
};

}  // namespace eng
