// The game is laid out for a 1080 x 1920 portrait screen; camera and layout
// fitting follow the screen's height-to-width ratio.
#pragma once
#include "engine/core/screen.h"

namespace ui::fit {

// Height over width of the screen the game is laid out for.
inline constexpr float kReferenceRatio = 16.0f / 9.0f;
// Camera half-height per unit of the ratio.
inline constexpr float kCameraSizePerRatio = 5.62f;

// Height over width, as a float; the reference ratio for an empty screen.
inline float heightToWidth(const eng::Screen& screen) {
  if (screen.width <= 0 || screen.height <= 0) return kReferenceRatio;
  return static_cast<float>(screen.height) / static_cast<float>(screen.width);
}

// The ratio the fitting follows: a screen wider than the reference keeps the whole
// layout at the reference size (the canvas gives it room at the sides), so it fits
// as the reference does.
inline float layoutRatio(const eng::Screen& screen) {
  const float r = heightToWidth(screen);
  return r > kReferenceRatio ? r : kReferenceRatio;
}

}  // namespace ui::fit
