/*
 * Text becomes glyph quads in stages: pick a face, decode into items_, wrap into lines_ while
 * shrinking to fit, then walk the lines and place each glyph. The stages hand over through items_
 * and lines_, scratch that each layout overwrites, so one TextLayout serves one call at a time.
 * Glyph metrics are in ems and are scaled by pixels per em; y grows upwards.
 */
#include "render_gl/text_layout.h"

#include <algorithm>
#include <cmath>

#include "render_gl/glyph_set.h"
#include "render_gl/utf8.h"

namespace render_gl {

namespace {
bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }
// Each best-fit step shrinks at least this much, so a fit takes a few layouts at most.
constexpr float kFitStep = 0.94f;
}  // namespace

// A share of 0.5 at 40 pixels lets the text shrink to 20. A share of 1 leaves no room to shrink,
// and 0 turns fitting off.
TextOptions textOptions(const eng::ui::Text& text, float pixelsPerEm) {
  return {text.font == eng::ui::TextFont::Display ? Face::Display : Face::Body,
          pixelsPerEm * std::clamp(text.minSizeShare, 0.0f, 1.0f)};
}

// One character the display face lacks moves the whole text to the body face, so a string never
// mixes the two.
Face TextLayout::faceFor(std::string_view text, Face face) const {
  if (face != Face::Display) return face;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = nextCodepoint(text, i);
    if (c != U'\r' && c != U'\n' && !atlas_.find(face, isSpace(c) ? U' ' : c)) return Face::Body;
  }
  return face;
}

// A line break is stored as an item without a glyph, which later steps test for. A tab borrows the
// space's glyph but keeps its own codepoint. A character without a glyph is noted in missing and
// shown as the fallback, or dropped when the face has no fallback either.
void TextLayout::decode(std::string_view text, Face face, std::vector<char32_t>* missing) {
  items_.clear();
  const Glyph* fallback = atlas_.find(face, kFallbackGlyph);
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = nextCodepoint(text, i);
    if (c == U'\r') continue;
    if (c == U'\n') {
      items_.push_back({nullptr, c});
      continue;
    }
    const Glyph* g = atlas_.find(face, isSpace(c) ? U' ' : c);
    if (!g) {
      if (missing) missing->push_back(c);
      g = fallback;
    }
    if (g) items_.push_back({g, c});
  }
}

float TextLayout::kernBefore(std::size_t i) const {
  if (i == 0 || !items_[i - 1].glyph || !items_[i].glyph) return 0;
  return atlas_.kerning(items_[i - 1].glyph->codepoint, items_[i].glyph->codepoint);
}

// The range must not contain a line break, whose glyph is null. Kerning before the first glyph is
// left out, since it belongs to the previous line.
float TextLayout::widthOf(std::size_t begin, std::size_t end, float px) const {
  float w = 0;
  for (std::size_t i = begin; i < end; ++i)
    w += (items_[i].glyph->advance + (i > begin ? kernBefore(i) : 0)) * px;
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
    const float advance = (items_[i].glyph->advance + (i > begin ? kernBefore(i) : 0)) * px;
    const bool space = isSpace(items_[i].codepoint);
    // Spaces never force a break, as trailing ones are trimmed anyway. Half a pixel of slack keeps
    // rounding from wrapping text that just fits.
    if (!space && width + advance > maxWidth + 0.5f && hasSpace) {
      lines_.push_back(trimmed(begin, lastSpace, px));
      begin = lastSpace + 1;
      hasSpace = false;
      // The letters of the current word before i have moved to the new line, so its width is
      // measured again from there.
      width = widthOf(begin, i, px);
    }
    // A space at the very start of a line is no break point; breaking there would leave an empty
    // line.
    if (space && i > begin) {
      lastSpace = i;
      hasSpace = true;
    }
    width += advance;
  }
  // Runs even with nothing left, so lines_ is never empty and text ending in a line break gets a
  // last blank line.
  lines_.push_back(trimmed(begin, items_.size(), px));
}

// Returns the size whose wrapping lines_ holds at that moment, so the caller can place the lines
// without wrapping again. At minPx the text is accepted even if it overflows.
float TextLayout::fit(float px, float minPx, eng::ui::Rect box, float lineHeightEm) {
  for (;;) {
    breakLines(px, box.width);
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    const float tall = lineHeightEm * px * static_cast<float>(lines_.size());
    const bool fits = widest <= box.width + 0.5f && tall <= box.height + 0.5f;
    if (fits || minPx <= 0 || px <= minPx) return px;
    // Both overflows shrink at least in proportion; rewrapping may need another step.
    const float ratio = std::min(widest > 0 ? box.width / widest : 1.0f, tall > 0 ? box.height / tall : 1.0f);
    // With a box 100 wide, a line of 125 scales the size by 0.8; a line of 102 would ask for 0.98
    // but gets 0.94, so the loop always nears its floor.
    px = std::max(minPx, px * std::min(ratio, kFitStep));
  }
}

// Quads are appended to out, which is not cleared here. Empty text or a size of zero or less adds
// none.
TextLayoutResult TextLayout::layout(std::string_view text, float pixelsPerEm, eng::ui::Rect box,
                                    eng::ui::Alignment alignment, std::vector<GlyphQuad>& out,
                                    std::vector<char32_t>* missing, TextOptions options) {
  TextLayoutResult result;
  if (text.empty() || pixelsPerEm <= 0) return result;
  const Face face = faceFor(text, options.face);
  decode(text, face, missing);
  const FaceMetrics& metrics = atlas_.metrics(face);
  pixelsPerEm = fit(pixelsPerEm, std::min(options.minPixelsPerEm, pixelsPerEm), box, metrics.lineHeight());
  const float lineHeight = metrics.lineHeight() * pixelsPerEm;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  // In a box from 0 to 100, a block 40 high with fraction 0.5 has its top at 70 and ends at 30. A
  // block taller than the box makes the difference negative and spills over both ends alike.
  const float top = box.y + box.height - eng::ui::fractionFromTop(alignment) * (box.height - blockHeight);
  const float across = eng::ui::horizontalFraction(alignment);
  float minX = box.x + box.width, maxX = box.x;
  for (std::size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    // Baseline and line start snap to whole pixels; glyphs within the line keep fractional
    // positions, so their spacing stays even.
    const float baseline =
        std::round(top - metrics.ascent * pixelsPerEm - lineHeight * static_cast<float>(li));
    float pen = std::round(box.x + across * (box.width - line.width));
    minX = std::min(minX, pen);
    maxX = std::max(maxX, pen + line.width);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& g = *items_[i].glyph;
      if (i > line.begin) pen += kernBefore(i) * pixelsPerEm;
      if (g.visible) {
        const eng::ui::Rect r{pen + g.x0 * pixelsPerEm, baseline + g.y0 * pixelsPerEm,
                              (g.x1 - g.x0) * pixelsPerEm, (g.y1 - g.y0) * pixelsPerEm};
        out.push_back({r, g.u0, g.v0, g.u1, g.v1});
      }
      // Glyphs that are not visible add no quad but still move the pen.
      pen += g.advance * pixelsPerEm;
    }
  }
  result.lines = static_cast<int>(lines_.size());
  result.bounds = {std::min(minX, maxX), top - blockHeight, std::max(0.0f, maxX - minX), blockHeight};
  result.pixelsPerEm = pixelsPerEm;
  return result;
}

}  // namespace render_gl
