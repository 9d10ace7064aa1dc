#include "engine/ui/placement.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

namespace {
Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Vec2 turned(float angle, Vec2 p) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// The turn of a rotation about z (its twist), radians counter-clockwise.
float zTurn(Quat q) { return q.z == 0 ? 0 : 2 * std::atan2(q.z, q.w); }

// Maps the element's own coordinates to root canvas units: scaled, then turned.
// (A turn under an unevenly scaled parent is taken as if the scale were even.)
struct Space {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  float angle = 0;
  Vec2 map(Vec2 p) const { return origin + turned(angle, times(scale, p)); }
};

struct Laid {
  Placement placement;
  Space space;
};

Laid screenCovering(const Screen& screen, float pixelsPerUnit, const Canvas* root) {
  Laid l;
  l.placement.localRect = {0, 0, static_cast<float>(screen.width) / pixelsPerUnit,
                           static_cast<float>(screen.height) / pixelsPerUnit};
  l.placement.rect = l.placement.localRect;
  l.placement.pixelsPerUnit = pixelsPerUnit;
  l.placement.root = root;
  return l;
}

Laid layOut(const Object& object) {
  const Screen& screen = object.world().screen();
  Laid l = object.parent() ? layOut(*object.parent()) : screenCovering(screen, 1, nullptr);
  if (!l.placement.root) {
    // The first canvas on the way down covers the screen, whatever its own rect says.
    const Canvas* canvas = object.getComponent<Canvas>();
    return canvas ? screenCovering(screen, canvas->scaleFactor(screen), canvas) : l;
  }
  const RectTransform* rt = object.getComponent<RectTransform>();
  if (!rt) return l;
  const Rect r = rt->rectIn(l.placement.localRect);
  const Vec3 s3 = object.localScale();
  const Vec2 s{s3.x, s3.y};
  const Vec2 pivot{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
  // Scaling and turning about the pivot: p -> pivot + turn(s * (p - pivot)), in the parent's space.
  const Vec2 pivotAt = l.space.map(pivot);
  l.space.scale = times(l.space.scale, s);
  l.space.angle += zTurn(object.localRotation());
  l.space.origin = pivotAt - turned(l.space.angle, times(l.space.scale, pivot));
  const Vec2 min = pivotAt + times(l.space.scale, r.min() - pivot);
  const Vec2 size = times(l.space.scale, r.size());
  l.placement.localRect = r;
  l.placement.rect = {min.x, min.y, size.x, size.y};
  l.placement.scale = l.space.scale;
  l.placement.rotation = l.space.angle;
  l.placement.pivot = pivotAt;
  return l;
}
}  // namespace

Placement placementOf(const Object& object) { return layOut(object).placement; }

}  // namespace eng::ui
