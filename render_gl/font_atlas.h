// The game's fonts baked into one 8-bit texture of signed distance fields, one
// cell per glyph of a fixed set: the body font, the display font of titles and
// buttons, and the icon font's pictures. Distance fields stay sharp at every
// size, so one atlas serves every text and icon on screen.
//
// A glyph is found by its key: the face in the bits above Unicode's 21, then
// the code point. Metrics are in em units (the size is one em), y up from the
// baseline. The texture's first row is its top (v = 0).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace render_gl {

enum class Face : std::uint8_t { Body, Display, Icons };
inline constexpr std::size_t kFaceCount = 3;

constexpr char32_t glyphKey(Face face, char32_t codepoint) {
  return (static_cast<char32_t>(face) << 21) | (codepoint & 0x1FFFFF);
}

struct Glyph {
  char32_t codepoint = 0;                // the glyph's key (glyphKey)
  float advance = 0;                     // pen move after the glyph
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad from the pen: left, bottom, right, top
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture corners: left, top, right, bottom
  bool visible = false;                  // false for blanks such as the space
};

struct FaceMetrics {
  float ascent = 0, descent = 0, lineGap = 0;  // descent is negative: below the baseline
  float lineHeight() const { return ascent - descent + lineGap; }
};

// A pen adjustment between two glyphs of one face, in em.
struct KernPair {
  char32_t left = 0, right = 0;  // glyph keys
  float adjust = 0;
};

// One font to bake and the code points wanted from it.
struct FaceSource {
  Face face = Face::Body;
  std::span<const std::uint8_t> ttf;
  std::vector<char32_t> codepoints;
};

class FontAtlas {
 public:
  // A texel value of 0.5 lies on a glyph's outline, higher is inside.
  static constexpr float kEdge = 0.5f;

  // Bakes the glyphs of each face's code points that its font has (others are
  // left out), with the font's kerning between them. Nothing, with *error set,
  // when a face's bytes are not a font.
  static std::optional<FontAtlas> bake(std::span<const FaceSource> faces, std::string* error,
                                       int pixelsPerEm = 20);

  // The whole atlas as bytes (metrics, glyphs, kerning, texels), and back: a
  // build bakes it once and a page ships it instead of the fonts. Nothing, with
  // *error set, when the bytes are not one whole atlas (see font_atlas_file.cpp).
  std::vector<std::uint8_t> serialize() const;
  static std::optional<FontAtlas> deserialize(std::span<const std::uint8_t> bytes, std::string* error);

  const Glyph* find(char32_t key) const;
  const Glyph* find(Face face, char32_t codepoint) const { return find(glyphKey(face, codepoint)); }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  // The pen adjustment from `left` to `right` (glyph keys), in em; 0 for most pairs.
  float kerning(char32_t left, char32_t right) const;
  const std::vector<KernPair>& kernPairs() const { return kern_; }

  const FaceMetrics& metrics(Face face) const { return metrics_[static_cast<std::size_t>(face)]; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& texels() const { return texels_; }
  // Texel value change per em of distance from an outline: how sharp an edge
  // is at a given size (for antialiasing and shadows).
  float valuePerEm() const { return valuePerEm_; }
  // The distance-field margin around each glyph's outline inside its quad, in em.
  float padding() const { return padding_; }
  // The centre of a block of full texels, for drawing solid quads with the
  // same texture as text.
  float solidU() const { return solidU_; }
  float solidV() const { return solidV_; }

 private:
  std::vector<Glyph> glyphs_;   // sorted by key
  std::vector<KernPair> kern_;  // sorted by (left, right)
  std::vector<std::uint8_t> texels_;
  std::array<FaceMetrics, kFaceCount> metrics_{};
  int width_ = 0, height_ = 0;
  float valuePerEm_ = 1;
  float padding_ = 0;
  float solidU_ = 0, solidV_ = 0;
};

}  // namespace render_gl
