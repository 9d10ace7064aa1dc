/*
 * Bakes the requested characters of a TrueType font into one single-channel distance field texture
 * with stb_truetype. A first pass renders each glyph and finds its place; only then is the height
 * known, so a second pass copies the bitmaps and works out texture coordinates. Glyphs and cells
 * are parallel lists in code point order, which find relies on. Metrics are stored in em,
 * independent of the baking size.
 */
#include "render_gl/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>

namespace render_gl {

namespace {

constexpr int kAtlasWidth = 512;
constexpr int kPadding = 5;     // texels of distance field around each outline
constexpr int kOnEdge = 128;    // texel value on the outline
constexpr int kSolidBlock = 4;  // side of the block of full texels at the top left
// 128 / 5 = 25.6 per texel, so the value falls to 0 just where the padding ends.
constexpr float kDistanceScale = static_cast<float>(kOnEdge) / kPadding;  // value drop per texel

struct Cell {
  // Allocated by stb_truetype and owned by the cell until the copying pass frees it; null for a
  // glyph without an outline.
  unsigned char* bitmap = nullptr;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  int x = 0, y = 0;  // place in the atlas
};

int nextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

}  // namespace

std::optional<FontAtlas> FontAtlas::bake(std::span<const std::uint8_t> ttf,
                                         const std::vector<char32_t>& codepoints, std::string* error,
                                         int pixelsPerEm) {
  stbtt_fontinfo info;
  const int offset = ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) {
    if (error) *error = "not a TrueType font";
    return std::nullopt;
  }
  FontAtlas atlas;
  // Converts font units to texels; multiplying by em as well gives em. With 2048 units per em and
  // 64 pixels, an advance of 1024 becomes 32 texels, then 0.5 em.
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelsPerEm));
  const float em = 1.0f / static_cast<float>(pixelsPerEm);  // em per texel
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  atlas.ascent_ = static_cast<float>(ascent) * scale * em;
  atlas.descent_ = static_cast<float>(descent) * scale * em;
  atlas.lineGap_ = static_cast<float>(gap) * scale * em;
  // How much a texel value, scaled to 0..1, changes over one em of distance: 25.6 * 64 / 255,
  // about 6.4, at 64 pixels per em.
  atlas.valuePerEm_ = kDistanceScale * static_cast<float>(pixelsPerEm) / 255.0f;

  std::vector<char32_t> sorted = codepoints;
  // The binary search in find needs this order, and removing duplicates saves packing the same
  // glyph twice.
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());

  // Shelf packing, row by row, after the solid block.
  std::vector<Cell> cells;
  // Starting with the block's height in rowHeight keeps the second row below the block even if the
  // first row's glyphs are lower.
  int penX = kSolidBlock + 1, penY = 0, rowHeight = kSolidBlock;
  for (char32_t cp : sorted) {
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    // Index 0 is the font's missing-glyph shape, so such characters are left out and find gives
    // null for them. The space is kept regardless, for its advance.
    if (index == 0 && cp != U' ') continue;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    Glyph g;
    g.codepoint = cp;
    g.advance = static_cast<float>(advance) * scale * em;
    Cell cell;
    cell.bitmap = stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge, kDistanceScale, &cell.w, &cell.h,
                                    &cell.xoff, &cell.yoff);
    if (cell.bitmap) {
      // One free texel separates neighbours. A cell 20 wide at pen position 500 would end at 520,
      // past 512, so it opens a new row.
      if (penX + cell.w > kAtlasWidth) {
        penX = 0;
        penY += rowHeight + 1;
        rowHeight = 0;
      }
      cell.x = penX;
      cell.y = penY;
      penX += cell.w + 1;
      rowHeight = std::max(rowHeight, cell.h);
      g.visible = true;
      g.x0 = static_cast<float>(cell.xoff) * em;
      g.x1 = static_cast<float>(cell.xoff + cell.w) * em;
      // Offsets from stb_truetype count downwards and glyph coordinates upwards, hence the signs.
      // With yoff -40 and h 50 at 64 pixels per em, y1 is 0.625 and y0 about -0.156.
      g.y1 = static_cast<float>(-cell.yoff) * em;
      g.y0 = static_cast<float>(-(cell.yoff + cell.h)) * em;
    }
    atlas.glyphs_.push_back(g);
    // Added even without a bitmap, so that index i means the same character in both lists.
    cells.push_back(cell);
  }
  atlas.width_ = kAtlasWidth;
  atlas.height_ = nextPowerOfTwo(penY + rowHeight + 1);
  atlas.texels_.assign(static_cast<std::size_t>(atlas.width_) * static_cast<std::size_t>(atlas.height_), 0);
  const auto texel = [&](int x, int y) -> std::uint8_t& {
    return atlas.texels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(atlas.width_) +
                         static_cast<std::size_t>(x)];
  };
  for (int y = 0; y < kSolidBlock; ++y)
    for (int x = 0; x < kSolidBlock; ++x) texel(x, y) = 255;
  // The block's centre, two texels in, where linear filtering touches only full texels.
  atlas.solidU_ = kSolidBlock * 0.5f / static_cast<float>(atlas.width_);
  atlas.solidV_ = kSolidBlock * 0.5f / static_cast<float>(atlas.height_);

  const float w = static_cast<float>(atlas.width_), h = static_cast<float>(atlas.height_);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Cell& c = cells[i];
    if (!c.bitmap) continue;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) texel(c.x + x, c.y + y) = c.bitmap[y * c.w + x];
    stbtt_FreeSDF(c.bitmap, nullptr);
    Glyph& g = atlas.glyphs_[i];
    g.u0 = static_cast<float>(c.x) / w;
    g.u1 = static_cast<float>(c.x + c.w) / w;
    // v0 is the bitmap's top row and so belongs to the y1 edge, v1 to y0.
    g.v0 = static_cast<float>(c.y) / h;
    g.v1 = static_cast<float>(c.y + c.h) / h;
  }
  return atlas;
}

// The pointer refers into the atlas's own list and is valid only as long as that list is.
const Glyph* FontAtlas::find(char32_t codepoint) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                             [](const Glyph& g, char32_t c) { return g.codepoint < c; });
  return it != glyphs_.end() && it->codepoint == codepoint ? &*it : nullptr;
}

}  // namespace render_gl
