/*
 * Computes the geometry of partly filled images, either by narrowing the rectangle or by building
 * a triangle fan around its centre. Angles run clockwise from up, so x takes the sine and y the
 * cosine, with y growing upwards. Both fan functions overwrite the caller's vector and leave it
 * empty when there is nothing to show.
 */
#include "render_gl/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace render_gl {

eng::ui::Rect horizontalFill(eng::ui::Rect rect, float amount) {
  rect.width *= eng::clamp01(amount);
  return rect;
}

namespace {
// Where the ray from the centre at `angle` (radians clockwise from up) leaves the rectangle.
eng::Vec2 edgePoint(eng::Vec2 centre, float halfW, float halfH, float angle) {
  const float dx = std::sin(angle), dy = std::cos(angle);
  const float tx = std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e30f;
  const float ty = std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e30f;
  // The side reached first ends the ray. With half sizes 2 and 1 at 45 degrees the distances are
  // about 2.83 and 1.41, so the ray stops on the top edge at offset (1, 1).
  const float t = std::min(tx, ty);
  return {centre.x + dx * t, centre.y + dy * t};
}
}  // namespace

void radialFillFan(eng::ui::Rect rect, float amount, std::vector<eng::Vec2>& fan) {
  fan.clear();
  amount = eng::clamp01(amount);
  if (amount <= 0 || rect.width <= 0 || rect.height <= 0) return;
  const eng::Vec2 c = rect.center();
  const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  const float end = amount * 2 * eng::kPi;
  const float corner = std::atan2(hw, hh);  // angle of the upper-right corner
  const float corners[4] = {corner, eng::kPi - corner, eng::kPi + corner, 2 * eng::kPi - corner};
  fan.push_back(c);
  fan.push_back({c.x, c.y + hh});
  // The strict comparison keeps a corner at the sweep's end from being added twice. A square at
  // 0.25 ends at 90 degrees and gets the centre, top middle, upper-right corner and right middle.
  for (float a : corners)
    if (a < end) fan.push_back(edgePoint(c, hw, hh, a));
  fan.push_back(edgePoint(c, hw, hh, end));
}

void roundFillFan(eng::ui::Rect rect, float amount, int segments, std::vector<eng::Vec2>& fan) {
  fan.clear();
  amount = eng::clamp01(amount);
  if (amount <= 0 || rect.width <= 0 || rect.height <= 0) return;
  segments = std::max(segments, 3);
  const eng::Vec2 c = rect.center();
  const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  const float end = amount * 2 * eng::kPi;
  const float step = 2 * eng::kPi / static_cast<float>(segments);
  const auto onEdge = [&](float angle) {
    return eng::Vec2{c.x + hw * std::sin(angle), c.y + hh * std::cos(angle)};
  };
  fan.push_back(c);
  // The small margin stops a step that lands on the end, give or take rounding, from duplicating
  // the final point. Eight segments at 0.25 give edge points at 0 and 45 degrees here, then 90
  // below.
  for (int i = 0; static_cast<float>(i) * step < end - 1e-5f; ++i)
    fan.push_back(onEdge(static_cast<float>(i) * step));
  fan.push_back(onEdge(end));
}

}  // namespace render_gl
