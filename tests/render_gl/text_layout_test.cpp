// Font atlas and text layout: every character of the glyph set is baked,
// texts take their nine-way alignment, wrap at words and break at newlines,
// and characters outside the set fall back visibly and are reported.
#ifdef TALVERIN_HAVE_RENDER_GL
#include "render_gl/text_layout.h"

#include <gtest/gtest.h>

#include "render_gl/utf8.h"
#include "tests/render_gl/atlas_fixture.h"

namespace render_gl::testing {
namespace {

using eng::ui::Alignment;
using eng::ui::Rect;

// The ASCII range only has to be present, while the four symbols must appear exactly once. The
// second half then looks up the whole set in the atlas, so a character added to the set without
// being baked fails here. The space is the one glyph expected to be invisible, yet it still needs
// a positive advance to separate words.
TEST(GlyphSet, HoldsPrintableAsciiAndTheGameSymbolsAndTheAtlasHasThemAll) {
  const std::vector<char32_t> set = glyphSet();
  for (char32_t c = U' '; c <= U'~'; ++c) EXPECT_NE(std::count(set.begin(), set.end(), c), 0) << char(c);
  for (char32_t c : {U'•', U'€', U'✓', U'…'}) EXPECT_EQ(std::count(set.begin(), set.end(), c), 1);
  const FontAtlas& atlas = sharedAtlas();
  for (char32_t c : set) {
    // An assertion rather than an expectation, because the lines below dereference the pointer.
    const Glyph* g = atlas.find(c);
    ASSERT_NE(g, nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
    EXPECT_GT(g->advance, 0);
    EXPECT_EQ(g->visible, c != U' ');
    if (g->visible) {
      EXPECT_TRUE(g->u0 < g->u1 && g->v0 < g->v1 && g->u1 <= 1 && g->v1 <= 1);
      EXPECT_TRUE(g->x0 < g->x1 && g->y0 < g->y1);
    }
  }
  EXPECT_EQ(atlas.find(U'☃'), nullptr) << "only the set is baked";
}

// Reads the field along the middle row of an O, whose outline gives three known regions in a line:
// padding, stroke and hole.
TEST(GlyphSet, AtlasTexelsAreDistancesAroundOutlines) {
  const FontAtlas& atlas = sharedAtlas();
  const Glyph& o = *atlas.find(U'O');
  const auto texel = [&](float u, float v) {
    // Scales atlas fractions to a whole column and row of a row-major array, rounding down. Both
    // must stay below 1, since a u of 1 would land on the next row.
    return atlas.texels()[static_cast<std::size_t>(v * atlas.height()) * atlas.width() +
                          static_cast<std::size_t>(u * atlas.width())];
  };
  const float um = (o.u0 + o.u1) / 2, vm = (o.v0 + o.v1) / 2;
  EXPECT_LT(texel(um, vm), 100) << "the hole of the O is outside";
  EXPECT_LT(texel(o.u0 + 0.001f, vm), 40) << "the cell's padding is far outside";
  // Across the left stroke the value rises above the edge and falls again.
  int peak = 0;
  // Half-texel steps visit each column on the way, and stopping at the middle keeps the right
  // stroke out of the peak.
  for (float u = o.u0; u < um; u += 0.5f / atlas.width()) peak = std::max(peak, int(texel(u, vm)));
  EXPECT_GT(peak, 150) << "inside the stroke, above the outline's 128";
  EXPECT_EQ(atlas.texels()[0], 255) << "the solid block";
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // Declared before the layout because members initialise in order and the layout is constructed
  // from it.
  const FontAtlas& atlas = sharedAtlas();
  TextLayout layout{atlas};
  std::vector<GlyphQuad> quads;
  // Clears the quads so each call is judged alone, but leaves the missing list as the caller
  // passed it, so reports can accumulate over several calls.
  TextLayoutResult lay(std::string_view text, Rect box, Alignment a, float px = 40,
                       std::vector<char32_t>* missing = nullptr) {
    quads.clear();
    return layout.layout(text, px, box, a, quads, missing);
  }
  // The union of the quads, which includes the distance field's padding and so is larger than the
  // visible ink. With no quads the inverted starting values remain and the size comes out
  // negative.
  Rect inked() const {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& q : quads) {
      x0 = std::min(x0, q.rect.x);
      y0 = std::min(y0, q.rect.y);
      x1 = std::max(x1, q.rect.x + q.rect.width);
      y1 = std::max(y1, q.rect.y + q.rect.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// The y axis points up, so the upper edge is y plus height: this box spans 100 to 700 across and
// 200 to 500 upward, with its centre at (400, 350).
TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
  const Rect box{100, 200, 600, 300};
  auto r = lay("Money", box, Alignment::UpperLeft);
  EXPECT_NEAR(r.bounds.x, box.x, 1);
  EXPECT_NEAR(r.bounds.y + r.bounds.height, box.y + box.height, 1);
  r = lay("Money", box, Alignment::LowerRight);
  EXPECT_NEAR(r.bounds.x + r.bounds.width, box.x + box.width, 1);
  EXPECT_NEAR(r.bounds.y, box.y, 1);
  r = lay("MONEY", box, Alignment::MiddleCenter);
  EXPECT_NEAR(r.bounds.center().x, box.center().x, 1);
  EXPECT_NEAR(r.bounds.center().y, box.center().y, 1);
  // Capitals stand on the baseline, above the descender's room; their quads
  // reach the distance field's padding past the outline, to within a texel of
  // the bake (a 20th of an em).
  const Rect ink = inked();
  const float pad = atlas.padding() * 40;
  // Metrics are in ems, so they are multiplied by the 40 pixel size. The descent is negative, and
  // subtracting it moves up from the bottom of the block to the baseline.
  const float baseline = r.bounds.y - atlas.metrics(Face::Body).descent * 40;
  EXPECT_NEAR(ink.y + pad, baseline, 40 / 20.0f + 0.2f);
  EXPECT_LE(ink.y + ink.height, r.bounds.y + r.bounds.height + pad + 1);
  EXPECT_EQ(quads.size(), 5u);
}

// Padding scales with the font size too, so the padded rectangles still keep the 60 to 20 ratio of
// 3.
TEST_F(TextLayoutTest, SizeScalesTheText) {
  lay("WIDE", {0, 0, 2000, 500}, Alignment::LowerLeft, 20);
  const Rect small = inked();
  lay("WIDE", {0, 0, 2000, 500}, Alignment::LowerLeft, 60);
  const Rect big = inked();
  EXPECT_NEAR(big.width / small.width, 3, 0.15);
  EXPECT_NEAR(big.height / small.height, 3, 0.15);
}

TEST_F(TextLayoutTest, WordsWrapAtTheBoxWidthAndNewlinesBreak) {
  const Rect box{0, 0, 220, 1000};
  auto r = lay("grab the money now", box, Alignment::UpperLeft);
  EXPECT_GE(r.lines, 2);
  for (const auto& q : quads) EXPECT_LE(q.rect.x + q.rect.width, box.width + 4) << "no glyph past the width";
  // Spaces make no quads: 4 + 3 + 5 + 3 letters give 15.
  EXPECT_EQ(quads.size(), 15u) << "every letter is drawn";

  // The box is wide enough that only the newline can cause the second line.
  r = lay("NEAR MISS!\n+$ 1000", {0, 0, 2000, 1000}, Alignment::UpperCenter);
  EXPECT_EQ(r.lines, 2);
  EXPECT_NEAR(r.bounds.height, 2 * atlas.metrics(Face::Body).lineHeight() * 40, 1);

  r = lay("Unbreakablewordthatislong", box, Alignment::UpperLeft);
  EXPECT_EQ(r.lines, 1) << "a word longer than the box stays whole";
}

TEST_F(TextLayoutTest, MissingCharactersAreReportedAndDrawnAsTheFallback) {
  std::vector<char32_t> missing;
  lay("a\xE2\x98\x83z", {0, 0, 500, 100}, Alignment::UpperLeft, 40, &missing);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0], U'☃');
  ASSERT_EQ(quads.size(), 3u);
  const Glyph& q = *atlas.find(kFallbackGlyph);
  // The left atlas coordinate identifies which glyph a quad shows.
  EXPECT_FLOAT_EQ(quads[1].u0, q.u0);
  // The list still holds the snowman from the first call, so a size of 1 means this text added
  // nothing.
  lay("$1,000 • 5€ ✓…", {0, 0, 2000, 100}, Alignment::UpperLeft, 40, &missing);
  EXPECT_EQ(missing.size(), 1u) << "the game's symbols are in the set";
}

// A display text draws in the display face unless it has a character that face leaves
// out: then the whole text draws in the body face, unmixed and with nothing missing.
TEST_F(TextLayoutTest, ADisplayTextOutsideTheDisplaySetIsDrawnWholeInTheBodyFace) {
  const Rect box{0, 0, 2000, 100};
  // Tells which face was used by the atlas position of the first glyph, or gives -1 when nothing
  // was laid out.
  auto firstU = [&](std::string_view text, Face face) {
    quads.clear();
    std::vector<char32_t> missing;
    layout.layout(text, 40, box, Alignment::UpperLeft, quads, &missing, {face, 0});
    EXPECT_TRUE(missing.empty()) << text;
    return quads.empty() ? -1.0f : quads[0].u0;
  };
  for (char32_t c : displayGlyphSet()) EXPECT_NE(atlas.find(Face::Display, c), nullptr) << char(c);
  EXPECT_EQ(firstU("Boss rewards: $5,000!", Face::Display), atlas.find(Face::Display, U'B')->u0);
  // The character the display face lacks comes after the B, so finding the B in the body face
  // shows the choice is made for the whole text before its first glyph is placed.
  EXPECT_EQ(firstU("Best #1", Face::Display), atlas.find(Face::Body, U'B')->u0);
  EXPECT_EQ(firstU("Best 5\u20AC", Face::Display), atlas.find(Face::Body, U'B')->u0);
}

TEST(Utf8, DecodesMultiByteCharactersAndSkipsMalformedBytes) {
  const std::string_view text =
      "$\xE2\x82\xAC\xF0\x9F\x92\xB0\xC3";  // $, euro, a four-byte one, a cut sequence
  std::size_t i = 0;
  EXPECT_EQ(nextCodepoint(text, i), U'$');
  EXPECT_EQ(nextCodepoint(text, i), U'€');
  // One byte for the dollar and three for the euro.
  EXPECT_EQ(i, 4u);
  EXPECT_EQ(nextCodepoint(text, i), U'\U0001F4B0');
  // The lead byte promises a continuation that the text ends before, so it yields one replacement
  // and the index stops at the end.
  EXPECT_EQ(nextCodepoint(text, i), kReplacementCharacter);
  EXPECT_EQ(i, text.size());
  const std::string_view bad = "\xC0\xAF\x80x";  // an overlong slash, a stray continuation
  i = 0;
  // Each malformed byte yields its own replacement and advances by one, so the valid x after them
  // is still read.
  EXPECT_EQ(nextCodepoint(bad, i), kReplacementCharacter);
  EXPECT_EQ(nextCodepoint(bad, i), kReplacementCharacter);
  EXPECT_EQ(nextCodepoint(bad, i), kReplacementCharacter);
  EXPECT_EQ(nextCodepoint(bad, i), U'x');
}

}  // namespace
}  // namespace render_gl::testing
#endif
