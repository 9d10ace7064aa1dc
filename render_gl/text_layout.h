// Places a text's glyphs inside a box: words wrap at the box's width, lines
// break at '\n', the font's kerning moves the pen between glyph pairs, and the
// block of lines takes the box's nine-way alignment. With best fit a text
// that would overflow the box shrinks until it fits (down to a least size);
// without it, or below that size, lines overflow the box rather than being cut.
#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "render_gl/font_atlas.h"

namespace render_gl {

struct GlyphQuad {
  eng::ui::Rect rect;  // pixels, y up
  float u0, v0, u1, v1;
};

struct TextLayoutResult {
  int lines = 0;
  eng::ui::Rect bounds;   // the block's pen extents: line widths by line heights
  float pixelsPerEm = 0;  // the size drawn: less than asked when best fit shrank it
};

struct TextOptions {
  Face face = Face::Body;
  // Best fit: the least size a text may shrink to so it fits its box; 0 keeps the size asked.
  float minPixelsPerEm = 0;
};

// A UI text's face and least best-fit size when drawn at pixelsPerEm.
TextOptions textOptions(const eng::ui::Text& text, float pixelsPerEm);

// Lays texts out, keeping its working memory between texts so a frame of
// texts allocates nothing once warm.
class TextLayout {
 public:
  explicit TextLayout(const FontAtlas& atlas) : atlas_(atlas) {}

  // Appends a quad for every visible glyph. Characters missing from the atlas
  // are drawn as kFallbackGlyph and appended to *missing when it is given.
  TextLayoutResult layout(std::string_view text, float pixelsPerEm, eng::ui::Rect box,
                          eng::ui::Alignment alignment, std::vector<GlyphQuad>& out,
                          std::vector<char32_t>* missing = nullptr, TextOptions options = {});

 private:
  struct Item {
    const Glyph* glyph;  // null for a line break
    char32_t codepoint;  // as written (before any fallback)
  };
  struct Line {
    std::size_t begin, end;  // items, trailing spaces excluded
    float width;
  };
  // The face asked for, or the body face for a display text with a character the
  // display face leaves out, so no text mixes two faces.
  Face faceFor(std::string_view text, Face face) const;
  void decode(std::string_view text, Face face, std::vector<char32_t>* missing);
  // The size at which the broken lines fit the box, shrinking from px (lines_ left broken at it).
  float fit(float px, float minPx, eng::ui::Rect box, float lineHeightEm);
  void breakLines(float px, float maxWidth);
  float widthOf(std::size_t begin, std::size_t end, float px) const;
  float kernBefore(std::size_t i) const;  // em between item i - 1 and item i
  Line trimmed(std::size_t begin, std::size_t end, float px) const;

  const FontAtlas& atlas_;
  std::vector<Item> items_;
  std::vector<Line> lines_;
};

}  // namespace render_gl
