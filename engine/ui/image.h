// A picture drawn over its RectTransform: a named sprite (plain colour when
// the name is empty) in a colour, optionally only partly filled, as gauges are.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/color_ops.h"

namespace eng::ui {

enum class FillMethod : std::uint8_t {
  Horizontal,  // from the left edge
  Radial,      // a ring sector, clockwise from the top
};

// The sprite renderers draw as the ellipse inscribed in the rectangle (a
// radial fill sweeps it as a pie); other names draw the plain rectangle.
inline constexpr const char* kRoundSprite = "round";

class Image : public ComponentOf<Image> {
 public:
  Color color = Color::white();
  std::string sprite;
  float fillAmount = 1;  // 0..1 of the picture shown
  FillMethod fillMethod = FillMethod::Horizontal;
  // Multiplies color when drawn; a button sets it to show its state.
  Color tint = Color::white();

  Color displayColor() const { return multiply(color, tint); }
  float clampedFill() const { return clamp01(fillAmount); }
};

}  // namespace eng::ui
