// How well a drawn text reads: the WCAG contrast between its colour and the
// pixels just around its glyphs (its outline, its plate or whatever lies
// behind), read from the frame the renderer drew. The glyphs' shapes come from
// the same distance field the renderer sampled, so the ring follows each
// letter's outline, whatever the text's size, turn or scale.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/capture/rgb_image.h"
#include "render_gl/font_atlas.h"
#include "render_gl/ui_pass.h"
#include "render_gl/vertex_formats.h"

namespace render_gl::testing {

// Relative luminance of an sRGB byte channel, and of a colour.
inline float channelLuminance(std::uint8_t byte) {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const float c = static_cast<float>(i) / 255.0f;
      t[static_cast<std::size_t>(i)] = c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    return t;
  }();
  return table[byte];
}
inline float luminance(const std::uint8_t* rgb) {
  return 0.2126f * channelLuminance(rgb[0]) + 0.7152f * channelLuminance(rgb[1]) +
         0.0722f * channelLuminance(rgb[2]);
}
inline float contrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

struct TextContrast {
  int ringPixels = 0;  // pixels just outside the glyphs, on screen
  float ratio = 0;     // the contrast nine in ten of them reach
};

// The ring runs from just beyond the antialiased edge out to this share of the
// font size (at least a pixel wide): the pixels the eye separates a letter by.
inline constexpr float kRingInnerPixels = 1.0f;
inline constexpr float kRingShareOfEm = 0.04f;
// The share of ring pixels that may fall short: a neighbour's corner, a spark.
inline constexpr float kRingMissShare = 0.1f;

class ContrastMeter {
 public:
  explicit ContrastMeter(const FontAtlas& atlas) : atlas_(atlas) {
    for (const Glyph& g : atlas.glyphs())
      if (g.visible && g.x1 > g.x0) {
        texelsPerEm_ = (g.u1 - g.u0) * static_cast<float>(atlas.width()) / (g.x1 - g.x0);
        break;
      }
  }

  // The text's glyphs as the pass laid them (quads of four vertices) against the frame.
  TextContrast measure(const eng::RgbImage& frame, const std::vector<UiVertex>& vertices,
                       const DrawnText& text) {
    TextContrast out;
    if (text.endVertex <= text.firstVertex || texelsPerEm_ <= 0) return out;
    const UiVertex& first = vertices[text.firstVertex];
    const std::uint8_t ink[3] = {first.color.r, first.color.g, first.color.b};
    const float inkLuminance = luminance(ink);
    // The union of the glyphs' fields over the text's box of pixels.
    int x0 = frame.width, y0 = frame.height, x1 = 0, y1 = 0;
    for (std::size_t i = text.firstVertex; i < text.endVertex; ++i) {
      x0 = std::min(x0, static_cast<int>(std::floor(vertices[i].x)));
      y0 = std::min(y0, static_cast<int>(std::floor(vertices[i].y)));
      x1 = std::max(x1, static_cast<int>(std::ceil(vertices[i].x)));
      y1 = std::max(y1, static_cast<int>(std::ceil(vertices[i].y)));
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, frame.width);
    y1 = std::min(y1, frame.height);
    if (x1 <= x0 || y1 <= y0) return out;
    const int w = x1 - x0;
    field_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(y1 - y0), -1.0f);
    float pixelsPerTexel = 0;
    for (std::size_t q = text.firstVertex; q + 3 < text.endVertex; q += 4) {
      const UiVertex &a = vertices[q], &b = vertices[q + 1], &d = vertices[q + 3];
      const float ex = b.x - a.x, ey = b.y - a.y, fx = d.x - a.x, fy = d.y - a.y;
      const float det = ex * fy - ey * fx;
      if (std::fabs(det) < 1e-6f) continue;
      pixelsPerTexel = std::hypot(ex, ey) / (std::fabs(b.u - a.u) * static_cast<float>(atlas_.width()));
      const float qx0 = std::min({a.x, b.x, d.x, b.x + fx}), qx1 = std::max({a.x, b.x, d.x, b.x + fx});
      const float qy0 = std::min({a.y, b.y, d.y, b.y + fy}), qy1 = std::max({a.y, b.y, d.y, b.y + fy});
      for (int y = std::max(y0, static_cast<int>(qy0)); y < std::min(y1, static_cast<int>(qy1) + 1); ++y)
        for (int x = std::max(x0, static_cast<int>(qx0)); x < std::min(x1, static_cast<int>(qx1) + 1); ++x) {
          const float px = static_cast<float>(x) + 0.5f - a.x, py = static_cast<float>(y) + 0.5f - a.y;
          const float s = (px * fy - py * fx) / det, t = (ex * py - ey * px) / det;
          if (s < 0 || s > 1 || t < 0 || t > 1) continue;
          float& f = field_[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(w) +
                            static_cast<std::size_t>(x - x0)];
          f = std::max(f, sample(a.u + s * (b.u - a.u), a.v + t * (d.v - a.v)));
        }
    }
    if (pixelsPerTexel <= 0) return out;
    // Texels of field value per pixel of distance from the outline.
    const float valuePerPixel = atlas_.valuePerEm() / texelsPerEm_ / pixelsPerTexel;
    const float outer = kRingInnerPixels + std::max(1.0f, kRingShareOfEm * texelsPerEm_ * pixelsPerTexel);
    ratios_.clear();
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const float f = field_[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(w) +
                               static_cast<std::size_t>(x - x0)];
        if (f <= 0 || f >= FontAtlas::kEdge) continue;
        const float distance = (FontAtlas::kEdge - f) / valuePerPixel;
        if (distance <= kRingInnerPixels || distance > outer) continue;
        ratios_.push_back(contrastRatio(inkLuminance, luminance(frame.pixel(x, y))));
      }
    out.ringPixels = static_cast<int>(ratios_.size());
    if (ratios_.empty()) return out;
    const auto k = static_cast<std::size_t>(kRingMissShare * static_cast<float>(ratios_.size()));
    std::nth_element(ratios_.begin(), ratios_.begin() + static_cast<std::ptrdiff_t>(k), ratios_.end());
    out.ratio = ratios_[k];
    return out;
  }

 private:
  // The atlas's field, read as the GPU's linear filter reads it (v = 0 is the top row).
  float sample(float u, float v) const {
    const float x = u * static_cast<float>(atlas_.width()) - 0.5f;
    const float y = v * static_cast<float>(atlas_.height()) - 0.5f;
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
    auto at = [&](int tx, int ty) {
      tx = std::clamp(tx, 0, atlas_.width() - 1);
      ty = std::clamp(ty, 0, atlas_.height() - 1);
      return static_cast<float>(
                 atlas_.texels()[static_cast<std::size_t>(ty) * static_cast<std::size_t>(atlas_.width()) +
                                 static_cast<std::size_t>(tx)]) /
             255.0f;
    };
    const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * fx;
    const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * fx;
    return top + (bottom - top) * fy;
  }

  const FontAtlas& atlas_;
  float texelsPerEm_ = 0;
  std::vector<float> field_;
  std::vector<float> ratios_;
};

}  // namespace render_gl::testing
