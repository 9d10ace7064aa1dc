#include "render_gl/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <numeric>

namespace render_gl {

namespace {

constexpr int kAtlasWidth = 512;
// Small cells keep the page's atlas small; a distance field of 20 texels per em
// with 3 texels of margin (a pixel of antialiasing at every size drawn, and an
// outline of up to 0.15 em) still draws edges as crisp as a finer one at a
// title's size on a phone.
constexpr int kPadding = 3;   // texels of distance field around each outline
constexpr int kOnEdge = 128;  // texel value on the outline
// Texel values are kept to multiples of this: an outline still lands within a
// fourteenth of a texel, and the coarser values compress about a third smaller
// (the page's atlas stays as small as with 2 texels of margin at finer values).
constexpr int kValueStep = 6;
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

struct Baked {
  Glyph glyph;
  Cell cell;
  int fontIndex = 0;  // the font's glyph index, for kerning
};

std::uint8_t quantized(unsigned char v) {
  return static_cast<std::uint8_t>(
      std::min(256 - kValueStep, (v + kValueStep / 2) / kValueStep * kValueStep));
}

int nextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

std::vector<char32_t> sortedUnique(std::vector<char32_t> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

}  // namespace

std::optional<FontAtlas> FontAtlas::bake(std::span<const FaceSource> faces, std::string* error,
                                         int pixelsPerEm) {
  FontAtlas atlas;
  const float em = 1.0f / static_cast<float>(pixelsPerEm);  // em per texel
  atlas.valuePerEm_ = kDistanceScale * static_cast<float>(pixelsPerEm) / 255.0f;
  atlas.padding_ = static_cast<float>(kPadding) * em;

  std::vector<Baked> baked;
  for (const FaceSource& source : faces) {
    stbtt_fontinfo info;
    const int offset = source.ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(source.ttf.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, source.ttf.data(), offset)) {
      if (error) *error = "not a TrueType font";
      for (Baked& b : baked) stbtt_FreeSDF(b.cell.bitmap, nullptr);
      return std::nullopt;
    }
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelsPerEm));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    FaceMetrics& m = atlas.metrics_[static_cast<std::size_t>(source.face)];
    m = {static_cast<float>(ascent) * scale * em, static_cast<float>(descent) * scale * em,
         static_cast<float>(gap) * scale * em};
    const std::size_t first = baked.size();
    for (char32_t cp : sortedUnique(source.codepoints)) {
      const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
      if (index == 0 && cp != U' ') continue;
      int advance = 0, bearing = 0;
      stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
      Baked b;
      b.fontIndex = index;
      b.glyph.codepoint = glyphKey(source.face, cp);
      b.glyph.advance = static_cast<float>(advance) * scale * em;
      Cell& cell = b.cell;
      cell.bitmap = stbtt_GetGlyphSDF(&info, scale, index, kPadding, kOnEdge, kDistanceScale, &cell.w,
                                      &cell.h, &cell.xoff, &cell.yoff);
      if (cell.bitmap) {
        b.glyph.visible = true;
        b.glyph.x0 = static_cast<float>(cell.xoff) * em;
        b.glyph.x1 = static_cast<float>(cell.xoff + cell.w) * em;
        b.glyph.y1 = static_cast<float>(-cell.yoff) * em;
        b.glyph.y0 = static_cast<float>(-(cell.yoff + cell.h)) * em;
      }
      baked.push_back(b);
    }
    // Kerning between every two glyphs of the face (a text face has about a hundred).
    for (std::size_t i = first; i < baked.size(); ++i)
      for (std::size_t j = first; j < baked.size(); ++j)
        if (const int k = stbtt_GetGlyphKernAdvance(&info, baked[i].fontIndex, baked[j].fontIndex); k != 0)
          atlas.kern_.push_back(
              {baked[i].glyph.codepoint, baked[j].glyph.codepoint, static_cast<float>(k) * scale * em});
  }
  std::sort(baked.begin(), baked.end(),
            [](const Baked& a, const Baked& b) { return a.glyph.codepoint < b.glyph.codepoint; });
  std::sort(atlas.kern_.begin(), atlas.kern_.end(), [](const KernPair& a, const KernPair& b) {
    return a.left != b.left ? a.left < b.left : a.right < b.right;
  });

  // Shelf packing, tallest first so rows waste little, after the solid block.
  std::vector<std::size_t> order(baked.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return baked[a].cell.h > baked[b].cell.h; });
  int penX = kSolidBlock + 1, penY = 0, rowHeight = kSolidBlock;
  for (std::size_t i : order) {
    Cell& cell = baked[i].cell;
    if (!cell.bitmap) continue;
    if (penX + cell.w > kAtlasWidth) {
      penX = 0;
      penY += rowHeight + 1;
      rowHeight = 0;
    }
    cell.x = penX;
    cell.y = penY;
    penX += cell.w + 1;
    rowHeight = std::max(rowHeight, cell.h);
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
  atlas.solidU_ = kSolidBlock * 0.5f / static_cast<float>(atlas.width_);
  atlas.solidV_ = kSolidBlock * 0.5f / static_cast<float>(atlas.height_);

  const float w = static_cast<float>(atlas.width_), h = static_cast<float>(atlas.height_);
  atlas.glyphs_.reserve(baked.size());
  for (Baked& b : baked) {
    Cell& c = b.cell;
    if (c.bitmap) {
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) texel(c.x + x, c.y + y) = quantized(c.bitmap[y * c.w + x]);
      stbtt_FreeSDF(c.bitmap, nullptr);
      b.glyph.u0 = static_cast<float>(c.x) / w;
      b.glyph.u1 = static_cast<float>(c.x + c.w) / w;
      b.glyph.v0 = static_cast<float>(c.y) / h;
      b.glyph.v1 = static_cast<float>(c.y + c.h) / h;
    }
    atlas.glyphs_.push_back(b.glyph);
  }
  return atlas;
}

const Glyph* FontAtlas::find(char32_t key) const {
  auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), key,
                             [](const Glyph& g, char32_t c) { return g.codepoint < c; });
  return it != glyphs_.end() && it->codepoint == key ? &*it : nullptr;
}

float FontAtlas::kerning(char32_t left, char32_t right) const {
  auto it = std::lower_bound(kern_.begin(), kern_.end(), KernPair{left, right, 0},
                             [](const KernPair& a, const KernPair& b) {
                               return a.left != b.left ? a.left < b.left : a.right < b.right;
                             });
  return it != kern_.end() && it->left == left && it->right == right ? it->adjust : 0;
}

}  // namespace render_gl
