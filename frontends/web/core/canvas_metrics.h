// Sizes and positions on the page's canvas. The page lays the canvas out in
// CSS pixels; the game draws into its drawing buffer, which is that size times
// the device pixel ratio, capped so a dense screen does not cost more pixels
// than the game needs: at most two drawing pixels per CSS pixel (text is as
// crisp at 2x as at 3x at a phone's viewing distance) and at most the pixels
// of a 1080x1920 phone.
#pragma once
#include "engine/core/math.h"

namespace web {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The most drawing-buffer pixels the page asks for: a 1080x1920 phone.
inline constexpr double kMaxCanvasPixels = 1080.0 * 1920.0;
// The most drawing-buffer pixels per CSS pixel along each axis.
inline constexpr double kMaxPixelRatio = 2.0;

// Drawing-buffer size for a canvas of cssWidth x cssHeight at the given ratio; at
// least 1x1, shape kept when the cap applies.
PixelSize canvasPixels(double cssWidth, double cssHeight, double devicePixelRatio,
                       double maxPixels = kMaxCanvasPixels);

// Where the canvas sits on the page, in CSS pixels.
struct CssRect {
  double left = 0, top = 0, width = 1, height = 1;
};

// A point of the page (CSS pixels, as events give clientX/clientY) to the
// drawing buffer's pixels from the upper left, as the input module takes them.
eng::Vec2 pageToCanvas(double clientX, double clientY, const CssRect& canvas, PixelSize pixels);
// A rectangle of the game's screen (pixels from the lower left) back to page CSS pixels
// (left, top, width, height).
CssRect canvasToPage(float x, float y, float width, float height, const CssRect& canvas, PixelSize pixels);

}  // namespace web
