// A trail left behind a moving object (a falling blade's streak). Each late
// step it drops a point where the object is once it has moved far enough, and
// forgets points older than `time`. The renderer draws a strip through the
// points, oldest first, with widthAt() and colorAt().
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/fresh_on_copy.h"

namespace eng {

class TrailRenderer : public ComponentOf<TrailRenderer> {
 public:
  struct Point {
    Vec3 position;
    double time;  // game time when it was laid
  };

  float time = 0.3f;                // seconds a point lives
  float width = 0.1f;               // at a new point, narrowing to 0 as it ages
  Color color = Color::white();     // at a new point, fading to transparent as it ages
  float minVertexDistance = 0.05f;  // how far the object moves before a new point
  bool emitting = true;             // false: no new points, old ones still age out

  const std::vector<Point>& points() const { return points_.value; }
  void clear() { points_.value.clear(); }
  float widthAt(const Point& point) const { return width * life(point); }
  Color colorAt(const Point& point) const { return {color.r, color.g, color.b, color.a * life(point)}; }

  void onCreate() override { points_.value.reserve(kReserve); }
  void onLateUpdate() override;

 private:
  static constexpr std::size_t kReserve = 64;
  // 1 for a new point down to 0 for one about to be dropped.
  float life(const Point& point) const;

  FreshOnCopy<std::vector<Point>> points_;
};

}  // namespace eng
