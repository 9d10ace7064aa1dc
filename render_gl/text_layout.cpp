/*
 * Turns UTF-8 text into glyph quads in three steps: decode it into items, break the items into
 * lines, then place each line's glyphs. Items and lines are members that each call rewrites, so
 * one TextLayout handles one text at a time. Glyph metrics are per em and get multiplied by the
 * pixel size. Since y grows upward, later lines have lower baselines.
 */
#include "render_gl/text_layout.h"

#include <algorithm>
#include <cmath>

#include "render_gl/glyph_set.h"
#include "render_gl/utf8.h"

namespace render_gl {

namespace {
bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }
}  // namespace

void TextLayout::decode(std::string_view text, std::vector<char32_t>* missing) {
  items_.clear();
  const Glyph* fallback = atlas_.find(kFallbackGlyph);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = nextCodepoint(text, i);
    // Dropping the carriage return makes "\r\n" a single line break.
    if (c == U'\r') continue;
    if (c == U'\n') {
      items_.push_back({nullptr, c});
      continue;
    }
    const Glyph* g = atlas_.find(isSpace(c) ? U' ' : c);
    if (!g) {
      if (missing) missing->push_back(c);
      g = fallback;
    }
    // Without a fallback glyph in the atlas the character is left out, so a null glyph in items_
    // can only mean a line break.
    if (g) items_.push_back({g, c});
  }
}

// The range must hold no line break, because each item's glyph is dereferenced.
float TextLayout::widthOf(std::size_t begin, std::size_t end, float px) const {
  float w = 0;
  for (std::size_t i = begin; i < end; ++i) w += items_[i].glyph->advance * px;
  return w;
}

TextLayout::Line TextLayout::trimmed(std::size_t begin, std::size_t end, float px) const {
  while (end > begin && isSpace(items_[end - 1].codepoint)) --end;
  return {begin, end, widthOf(begin, end, px)};
}

// Greedy word wrap: a line breaks at its last space before the width is
// exceeded; a word longer than the width stays whole on its own line.
void TextLayout::breakLines(float px, float maxWidth) {
  lines_.clear();
  std::size_t begin = 0;
  std::size_t lastSpace = 0;
  bool hasSpace = false;
  float width = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i].glyph) {
      lines_.push_back(trimmed(begin, i, px));
      begin = i + 1;
      hasSpace = false;
      width = 0;
      continue;
    }
    const float advance = items_[i].glyph->advance * px;
    const bool space = isSpace(items_[i].codepoint);
    // Spaces never cause a wrap themselves; they may hang over the edge and get trimmed. With
    // maxWidth 100 a width of 100.4 still fits, while 100.6 wraps at the last space.
    if (!space && width + advance > maxWidth + 0.5f && hasSpace) {
      lines_.push_back(trimmed(begin, lastSpace, px));
      begin = lastSpace + 1;
      hasSpace = false;
      // The items after that space already belong to the new line: with lastSpace 5 and i 9, items
      // 6 to 8 are measured again before item 9 is added.
      width = widthOf(begin, i, px);
    }
    // A space that is the line's first item is no break point, as breaking there would leave an
    // empty line.
    if (space && i > begin) {
      lastSpace = i;
      hasSpace = true;
    }
    width += advance;
  }
  // Runs even with no items left, so "a\n" counts as two lines and the empty one still takes up
  // height.
  lines_.push_back(trimmed(begin, items_.size(), px));
}

TextLayoutResult TextLayout::layout(std::string_view text, float pixelsPerEm, eng::ui::Rect box,
                                    eng::ui::Alignment alignment, std::vector<GlyphQuad>& out,
                                    std::vector<char32_t>* missing) {
  TextLayoutResult result;
  if (text.empty() || pixelsPerEm <= 0) return result;
  decode(text, missing);
  breakLines(pixelsPerEm, box.width);
  const float lineHeight = atlas_.lineHeight() * pixelsPerEm;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  // A fraction of 0 puts the block against the box's upper edge and 1 rests it on the lower. With
  // y 0, height 100 and a block of 40, a fraction of 0.5 gives a top of 70.
  const float top = box.y + box.height - eng::ui::fractionFromTop(alignment) * (box.height - blockHeight);
  const float across = eng::ui::horizontalFraction(alignment);
  float minX = box.x + box.width, maxX = box.x;
  for (std::size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    const float baseline =
        std::round(top - atlas_.ascent() * pixelsPerEm - lineHeight * static_cast<float>(li));
    // Only the line's start and baseline snap to whole pixels; advances within the line stay
    // fractional, so spacing keeps its proportions.
    float pen = std::round(box.x + across * (box.width - line.width));
    minX = std::min(minX, pen);
    maxX = std::max(maxX, pen + line.width);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& g = *items_[i].glyph;
      if (g.visible) {
        const eng::ui::Rect r{pen + g.x0 * pixelsPerEm, baseline + g.y0 * pixelsPerEm,
                              (g.x1 - g.x0) * pixelsPerEm, (g.y1 - g.y0) * pixelsPerEm};
        out.push_back({r, g.u0, g.v0, g.u1, g.v1});
      }
      pen += g.advance * pixelsPerEm;
    }
  }
  result.lines = static_cast<int>(lines_.size());
  result.bounds = {std::min(minX, maxX), top - blockHeight, std::max(0.0f, maxX - minX), blockHeight};
  return result;
}

}  // namespace render_gl
