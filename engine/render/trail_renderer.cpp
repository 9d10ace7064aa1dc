/*
 * Ages the trail's points and adds new ones as the object moves.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace eng {

float TrailRenderer::life(const Point& point) const {
  // Avoids dividing by a zero lifetime.
  if (time <= 0) return 0;
  const auto age = static_cast<float>(world().time().time - point.time);
  return clamp01(1 - age / time);
}

void TrailRenderer::onLateUpdate() {
  std::vector<Point>& points = points_.value;
  const double now = world().time().time;
  // Points are appended in time order, so the expired ones sit together at the front and go in one
  // erase.
  std::size_t expired = 0;
  while (expired < points.size() && now - points[expired].time >= time) ++expired;
  points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(expired));
  if (!emitting) return;
  const Vec3 here = object().position();
  if (points.empty() || distance(points.back().position, here) >= minVertexDistance)
    points.push_back({here, now});
}

}  // namespace eng
