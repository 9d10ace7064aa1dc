// Places a text's glyphs inside a box: words wrap at the box's width, lines
// break at '\n', and the block of lines takes the box's nine-way alignment
// (lines overflow the box's height rather than being cut).
#pragma once
#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/rect.h"
#include "render_gl/font_atlas.h"

namespace render_gl {

struct GlyphQuad {
  eng::ui::Rect rect;  // pixels, y up
  float u0, v0, u1, v1;
};

struct TextLayoutResult {
  int lines = 0;
  eng::ui::Rect bounds;  // the block's pen extents: line widths by line heights
};

// Appends a quad for every visible glyph. Characters missing from the atlas
// are drawn as kFallbackGlyph and appended to *missing when it is given.
TextLayoutResult layoutText(const FontAtlas& atlas, std::string_view text, float pixelsPerEm,
                            eng::ui::Rect box, eng::ui::Alignment alignment, std::vector<GlyphQuad>& out,
                            std::vector<char32_t>* missing = nullptr);

}  // namespace render_gl
