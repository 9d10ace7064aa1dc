#include "render_gl/text_layout.h"

#include <algorithm>
#include <cmath>

#include "render_gl/glyph_set.h"
#include "render_gl/utf8.h"

namespace render_gl {

namespace {

struct Item {
  const Glyph* glyph;  // null for a line break
  char32_t codepoint;
};

struct Line {
  std::size_t begin, end;  // items, trailing spaces excluded
  float width;
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

std::vector<Item> decode(const FontAtlas& atlas, std::string_view text, std::vector<char32_t>* missing) {
  std::vector<Item> items;
  items.reserve(text.size());
  const Glyph* fallback = atlas.find(kFallbackGlyph);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = nextCodepoint(text, i);
    if (c == U'\r') continue;
    if (c == U'\n') {
      items.push_back({nullptr, c});
      continue;
    }
    const Glyph* g = atlas.find(isSpace(c) ? U' ' : c);
    if (!g) {
      if (missing) missing->push_back(c);
      g = fallback;
    }
    if (g) items.push_back({g, c});
  }
  return items;
}

float widthOf(const std::vector<Item>& items, std::size_t begin, std::size_t end, float px) {
  float w = 0;
  for (std::size_t i = begin; i < end; ++i) w += items[i].glyph->advance * px;
  return w;
}

Line trimmed(const std::vector<Item>& items, std::size_t begin, std::size_t end, float px) {
  while (end > begin && isSpace(items[end - 1].codepoint)) --end;
  return {begin, end, widthOf(items, begin, end, px)};
}

// Greedy word wrap: a line breaks at its last space before the width is
// exceeded; a word longer than the width stays whole on its own line.
std::vector<Line> breakLines(const std::vector<Item>& items, float px, float maxWidth) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  std::size_t lastSpace = 0;
  bool hasSpace = false;
  float width = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].glyph) {
      lines.push_back(trimmed(items, begin, i, px));
      begin = i + 1;
      hasSpace = false;
      width = 0;
      continue;
    }
    const float advance = items[i].glyph->advance * px;
    const bool space = isSpace(items[i].codepoint);
    if (!space && width + advance > maxWidth + 0.5f && hasSpace) {
      lines.push_back(trimmed(items, begin, lastSpace, px));
      begin = lastSpace + 1;
      hasSpace = false;
      width = widthOf(items, begin, i, px);
    }
    if (space && i > begin) {
      lastSpace = i;
      hasSpace = true;
    }
    width += advance;
  }
  lines.push_back(trimmed(items, begin, items.size(), px));
  return lines;
}

}  // namespace

TextLayoutResult layoutText(const FontAtlas& atlas, std::string_view text, float pixelsPerEm,
                            eng::ui::Rect box, eng::ui::Alignment alignment, std::vector<GlyphQuad>& out,
                            std::vector<char32_t>* missing) {
  TextLayoutResult result;
  if (text.empty() || pixelsPerEm <= 0) return result;
  const std::vector<Item> items = decode(atlas, text, missing);
  const std::vector<Line> lines = breakLines(items, pixelsPerEm, box.width);
  const float lineHeight = atlas.lineHeight() * pixelsPerEm;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const float top = box.y + box.height - eng::ui::fractionFromTop(alignment) * (box.height - blockHeight);
  const float across = eng::ui::horizontalFraction(alignment);
  float minX = box.x + box.width, maxX = box.x;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    const float baseline =
        std::round(top - atlas.ascent() * pixelsPerEm - lineHeight * static_cast<float>(li));
    float pen = std::round(box.x + across * (box.width - line.width));
    minX = std::min(minX, pen);
    maxX = std::max(maxX, pen + line.width);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& g = *items[i].glyph;
      if (g.visible) {
        const eng::ui::Rect r{pen + g.x0 * pixelsPerEm, baseline + g.y0 * pixelsPerEm,
                              (g.x1 - g.x0) * pixelsPerEm, (g.y1 - g.y0) * pixelsPerEm};
        out.push_back({r, g.u0, g.v0, g.u1, g.v1});
      }
      pen += g.advance * pixelsPerEm;
    }
  }
  result.lines = static_cast<int>(lines.size());
  result.bounds = {std::min(minX, maxX), top - blockHeight, std::max(0.0f, maxX - minX), blockHeight};
  return result;
}

}  // namespace render_gl
