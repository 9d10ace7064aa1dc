// The part of an image's rectangle that a partial fill shows.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace render_gl {

// The left `amount` (0..1) of the rectangle.
eng::ui::Rect horizontalFill(eng::ui::Rect rect, float amount);

// The sector of the rectangle swept clockwise from twelve o'clock through
// amount x 360 degrees, as a triangle fan: fan[0] is the centre, the rest lie
// on the rectangle's edge in clockwise order (corners included). Empty for an
// amount of 0 or less; a full fill gives the whole rectangle.
void radialFillFan(eng::ui::Rect rect, float amount, std::vector<eng::Vec2>& fan);

// The same sweep over the ellipse inscribed in the rectangle (a round
// picture): fan[0] is the centre, the rest lie on the ellipse, one point per
// 360 / segments degrees swept and one at the sweep's end. Empty for an
// amount of 0 or less.
void roundFillFan(eng::ui::Rect rect, float amount, int segments, std::vector<eng::Vec2>& fan);

}  // namespace render_gl
