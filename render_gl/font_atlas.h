// A TrueType font baked into one 8-bit texture of signed distance fields, one
// cell per glyph of a fixed set. Distance fields stay sharp at every text
// size, so one atlas serves every font size on screen.
//
// Metrics are in em units (the font size is one em), y up from the baseline.
// The texture's first row is its top (v = 0).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace render_gl {

struct Glyph {
  char32_t codepoint = 0;
  float advance = 0;                     // pen move after the glyph
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad from the pen: left, bottom, right, top
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture corners: left, top, right, bottom
  bool visible = false;                  // false for blanks such as the space
};

class FontAtlas {
 public:
  // A texel value of 0.5 lies on a glyph's outline, higher is inside.
  static constexpr float kEdge = 0.5f;

  // Bakes the glyphs of `codepoints` that the font has (others are left out).
  // Nothing, with *error set, when the bytes are not a font.
  static std::optional<FontAtlas> bake(std::span<const std::uint8_t> ttf,
                                       const std::vector<char32_t>& codepoints, std::string* error,
                                       int pixelsPerEm = 40);

  // The whole atlas as bytes (metrics, glyphs, texels), and back: a build bakes
  // it once and a page ships it instead of the font. Nothing, with *error set,
  // when the bytes are not one whole atlas (see font_atlas_file.cpp).
  std::vector<std::uint8_t> serialize() const;
  static std::optional<FontAtlas> deserialize(std::span<const std::uint8_t> bytes, std::string* error);

  const Glyph* find(char32_t codepoint) const;
  const std::vector<Glyph>& glyphs() const { return glyphs_; }

  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& texels() const { return texels_; }
  // Texel value change per em of distance from an outline: how sharp an edge
  // is at a given size (for antialiasing and shadows).
  float valuePerEm() const { return valuePerEm_; }
  // The centre of a block of full texels, for drawing solid quads with the
  // same texture as text.
  float solidU() const { return solidU_; }
  float solidV() const { return solidV_; }

 private:
  std::vector<Glyph> glyphs_;  // sorted by code point
  std::vector<std::uint8_t> texels_;
  int width_ = 0, height_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  float valuePerEm_ = 1;
  float solidU_ = 0, solidV_ = 0;
};

}  // namespace render_gl
