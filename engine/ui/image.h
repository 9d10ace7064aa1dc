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

// A rounded panel or button, in canvas units: the corner radius (the lower corners
// square when `squareBottom`, for a card's header), an outline drawn inside the
// edge, and a raised button's lip: the face stands `depth` above a darker strip
// along the bottom and sinks onto it when pressed (Presentation::press).
struct Frame {
  float radius = 0;
  bool squareBottom = false;
  float border = 0;
  Color borderColor{0, 0, 0, 0};
  float depth = 0;
  Color depthColor{0, 0, 0, 0};

  bool shaped() const { return radius > 0 || border > 0 || depth > 0; }
};

class Image : public ComponentOf<Image> {
 public:
  Color color = Color::white();
  std::string sprite;
  float fillAmount = 1;  // 0..1 of the picture shown
  FillMethod fillMethod = FillMethod::Horizontal;
  // Multiplies color when drawn; a button sets it to show its state.
  Color tint = Color::white();
  Frame frame;  // a plain rectangle unless set

  Color displayColor() const { return multiply(color, tint); }
  float clampedFill() const { return clamp01(fillAmount); }
};

}  // namespace eng::ui
