// Contact points between oriented boxes, and between a box and the floor plane.
#pragma once
#include "engine/physics/obb.h"

namespace eng {

struct ContactGeometry {
  // A face clipped against a face has up to eight corners. All are kept: the
  // whole support polygon holds stacks upright, and the points stay the same
  // from step to step.
  static constexpr int kMaxPoints = 8;
  Vec3 normal;  // unit, from the first shape towards the second
  int count = 0;
  Vec3 points[kMaxPoints];
  float separations[kMaxPoints] = {};  // along the normal; negative while penetrating
};

// Points where the boxes touch or are closer than margin. False when they are
// further apart than margin along some separating axis.
bool collideBoxes(const Obb& a, const Obb& b, float margin, ContactGeometry& out);
// True when the boxes' volumes intersect.
bool boxesOverlap(const Obb& a, const Obb& b);
// The box's corners closer to the plane y = floorY than margin; the normal points up.
bool collideBoxWithFloor(const Obb& box, float floorY, float margin, ContactGeometry& out);

}  // namespace eng
