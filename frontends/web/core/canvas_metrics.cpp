/*
 * Sizes the canvas's drawing buffer and maps positions between the page and the game. canvasPixels
 * turns the layout size and pixel ratio into a buffer size; the two mapping functions scale by the
 * quotient of buffer and CSS size, so they stay right when the cap has shrunk the buffer. Unusable
 * input gets a substitute value instead of an error.
 */
#include "frontends/web/core/canvas_metrics.h"

#include <algorithm>
#include <cmath>

namespace web {

PixelSize canvasPixels(double cssWidth, double cssHeight, double devicePixelRatio, double maxPixels) {
  const double ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0
                           ? std::min(devicePixelRatio, kMaxPixelRatio)
                           : 1.0;
  double w = std::isfinite(cssWidth) ? std::max(cssWidth, 0.0) * ratio : 0.0;
  double h = std::isfinite(cssHeight) ? std::max(cssHeight, 0.0) * ratio : 0.0;
  if (w * h > maxPixels && maxPixels > 0) {
    // Both sides shrink, so the factor is the root of the area's: 2000x2000 gives sqrt(0.5184) =
    // 0.72, hence 1440x1440.
    const double shrink = std::sqrt(maxPixels / (w * h));
    w *= shrink;
    h *= shrink;
  }
  return {std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h)))};
}

eng::Vec2 pageToCanvas(double clientX, double clientY, const CssRect& canvas, PixelSize pixels) {
  const double sx = canvas.width > 0 ? pixels.width / canvas.width : 1.0;
  const double sy = canvas.height > 0 ? pixels.height / canvas.height : 1.0;
  return {static_cast<float>((clientX - canvas.left) * sx), static_cast<float>((clientY - canvas.top) * sy)};
}

CssRect canvasToPage(float x, float y, float width, float height, const CssRect& canvas, PixelSize pixels) {
  const double sx = pixels.width > 0 ? canvas.width / pixels.width : 1.0;
  const double sy = pixels.height > 0 ? canvas.height / pixels.height : 1.0;
  // The game's y grows upwards, the page's downwards: y 100 and height 50 in a 1920-pixel buffer
  // put the top edge at 1770.
  const double top = static_cast<double>(pixels.height) - (static_cast<double>(y) + height);
  return {canvas.left + x * sx, canvas.top + top * sy, width * sx, height * sy};
}

}  // namespace web
