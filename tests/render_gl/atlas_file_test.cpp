// The baked atlas the web page ships: written and read back it is the same
// atlas, and bytes that are not one whole atlas are refused, never trusted.
#ifdef TALVERIN_HAVE_RENDER_GL
#include <gtest/gtest.h>

#include <cstring>

#include "render_gl/font_atlas.h"
#include "tests/render_gl/atlas_fixture.h"

namespace render_gl::testing {
namespace {

// Compares field by field, so that a mismatch names what differs. Floats are compared for exact
// equality, since the byte form has to keep them unchanged.
void expectSameAtlas(const FontAtlas& a, const FontAtlas& b) {
  EXPECT_EQ(a.width(), b.width());
  EXPECT_EQ(a.height(), b.height());
  for (Face f : {Face::Body, Face::Display, Face::Icons}) {
    EXPECT_EQ(a.metrics(f).ascent, b.metrics(f).ascent);
    EXPECT_EQ(a.metrics(f).descent, b.metrics(f).descent);
    EXPECT_EQ(a.metrics(f).lineHeight(), b.metrics(f).lineHeight());
  }
  EXPECT_EQ(a.valuePerEm(), b.valuePerEm());
  EXPECT_EQ(a.padding(), b.padding());
  EXPECT_EQ(a.solidU(), b.solidU());
  EXPECT_EQ(a.solidV(), b.solidV());
  EXPECT_TRUE(a.texels() == b.texels());
  // Stops here when the counts differ, as the loop below indexes both lists with one counter.
  ASSERT_EQ(a.glyphs().size(), b.glyphs().size());
  for (std::size_t i = 0; i < a.glyphs().size(); ++i) {
    const Glyph &g = a.glyphs()[i], &h = b.glyphs()[i];
    EXPECT_EQ(g.codepoint, h.codepoint);
    EXPECT_EQ(g.visible, h.visible);
    // Compares nine floats in one go, starting at advance, so they must lie next to each other in
    // Glyph. A float added to that run needs a new count here.
    EXPECT_EQ(std::memcmp(&g.advance, &h.advance, sizeof(float) * 9), 0) << "glyph " << i;
  }
  ASSERT_EQ(a.kernPairs().size(), b.kernPairs().size());
  for (std::size_t i = 0; i < a.kernPairs().size(); ++i) {
    EXPECT_EQ(a.kernPairs()[i].left, b.kernPairs()[i].left);
    EXPECT_EQ(a.kernPairs()[i].right, b.kernPairs()[i].right);
    EXPECT_EQ(a.kernPairs()[i].adjust, b.kernPairs()[i].adjust);
  }
}

TEST(AtlasFile, RoundTripsTheBakedAtlasExactly) {
  const FontAtlas& baked = sharedAtlas();
  const std::vector<std::uint8_t> bytes = baked.serialize();
  std::string error;
  auto read = FontAtlas::deserialize(bytes, &error);
  ASSERT_TRUE(read) << error;
  expectSameAtlas(baked, *read);
  // Looks a glyph up in the atlas that was read, to show that searching works there and not only
  // the plain list.
  ASSERT_NE(read->find(U'$'), nullptr);
  EXPECT_EQ(read->find(U'$')->u0, baked.find(U'$')->u0);
  // Writing the atlas again must give the same bytes, which also covers stored values the
  // comparison above does not look at.
  EXPECT_EQ(read->serialize(), bytes);
}

TEST(AtlasFile, EveryCutAndAnyTrailingByteIsRefused) {
  const std::vector<std::uint8_t> bytes = sharedAtlas().serialize();
  std::string error;
  // Every length below 4096 is tried, where the header and the first glyph records lie; after
  // that, steps of 997 keep the number of reads small.
  for (std::size_t n = 0; n < bytes.size(); n += (n < 4096 ? 1 : 997)) {
    std::span<const std::uint8_t> cut(bytes.data(), n);
    ASSERT_FALSE(FontAtlas::deserialize(cut, &error)) << n << " bytes";
  }
  auto longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(FontAtlas::deserialize(longer, &error));
  // The message has to speak of the texels: they come last, so a byte too many shows up as a wrong
  // texel size.
  EXPECT_NE(error.find("texel"), std::string::npos) << error;
}

// Field offsets of the byte form (see font_atlas_file.cpp).
constexpr std::size_t kWidthAt = 8, kMetricsAt = 16, kFaceMetricsAt = 32, kCountAt = 68, kFirstGlyphAt = 72;

// Writes the lowest byte first, so 3 becomes 3, 0, 0, 0. The caller must leave four bytes from the
// offset on.
void putU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(AtlasFile, DamagedHeadersSizesMetricsAndGlyphsAreRefused) {
  const std::vector<std::uint8_t> good = sharedAtlas().serialize();
  std::string error;
  // Each change works on a new copy of the good bytes, so damage does not add up and a refusal
  // belongs to that one change. Returns true when the bytes are refused.
  auto damaged = [&](auto change) {
    auto b = good;
    change(b);
    return !FontAtlas::deserialize(b, &error).has_value();
  };
  EXPECT_TRUE(damaged([](auto& b) { b[0] = 'X'; }));
  EXPECT_TRUE(damaged([](auto& b) { putU32(b, 4, 3); })) << "a later version";
  EXPECT_TRUE(damaged([](auto& b) { putU32(b, 4, 1); })) << "the single-font form";
  EXPECT_TRUE(damaged([](auto& b) { putU32(b, kWidthAt, 0); }));
  EXPECT_TRUE(damaged([](auto& b) { putU32(b, kWidthAt, 1u << 20); })) << "no huge allocation";
  const std::uint32_t height = static_cast<std::uint32_t>(sharedAtlas().height());
  EXPECT_TRUE(damaged([&](auto& b) { putU32(b, kWidthAt + 4, 2 * height); }))
      << "height no longer matches the texels";
  EXPECT_TRUE(damaged([](auto& b) { putU32(b, kMetricsAt, 0x7fc00000u); })) << "a NaN sharpness";
  // The 36 bytes from 32 to 68 hold three floats for each of three faces, so 12 bytes further on
  // the second face begins.
  EXPECT_TRUE(damaged([](auto& b) { putU32(b, kFaceMetricsAt + 12, 0x7f800000u); })) << "an infinite ascent";
  EXPECT_TRUE(damaged([](auto& b) { putU32(b, kCountAt, 0xffffffffu); })) << "more glyphs than bytes";
  // The second glyph gets the first one's code point: out of order.
  EXPECT_TRUE(damaged([&](auto& b) { std::memcpy(&b[kFirstGlyphAt + 41], &b[kFirstGlyphAt], 4); }));
  // A texture corner past the texture (u0 of the first glyph = 2).
  EXPECT_TRUE(damaged([](auto& b) { putU32(b, kFirstGlyphAt + 5 + 4 * 5, 0x40000000u); }));
  // A glyph record is a code point of 4 bytes, this flag and nine floats: 4 + 1 + 36 = 41 bytes,
  // the step to the second glyph used above.
  EXPECT_TRUE(damaged([](auto& b) { b[kFirstGlyphAt + 4] = 7; })) << "visible is 0 or 1";
  // The last kerning pair repeats the one before it: out of order.
  const std::size_t pairs = sharedAtlas().kernPairs().size();
  ASSERT_GE(pairs, 2u) << "the display font has kerning";
  // The texels end the file with one byte each and the kerning pairs stand right before them, 12
  // bytes a pair.
  const std::size_t lastPair = good.size() - sharedAtlas().texels().size() - 12;
  EXPECT_TRUE(damaged([&](auto& b) { std::memcpy(&b[lastPair], &b[lastPair - 12], 12); }));
  // Without this check, a reader that refused everything would pass all the lines above.
  EXPECT_FALSE(damaged([](auto&) {})) << "the untouched bytes still read";
}

TEST(AtlasFile, StoredTexelsAreRowDifferencesThatCompressWell) {
  const FontAtlas& baked = sharedAtlas();
  const std::vector<std::uint8_t> bytes = baked.serialize();
  const std::size_t w = static_cast<std::size_t>(baked.width());
  const std::size_t start = bytes.size() - baked.texels().size();
  // The first row as it is, then each texel less the one above it.
  EXPECT_EQ(bytes[start], baked.texels()[0]);
  std::size_t zeros = 0, changed = 0;
  // Starts at the second row, because the first has none above it.
  for (std::size_t i = w; i < baked.texels().size(); ++i) {
    // The difference wraps around at 256: a texel of 10 below one of 12 is stored as 254.
    const auto expected = static_cast<std::uint8_t>(baked.texels()[i] - baked.texels()[i - w]);
    // Counted instead of checked one by one, so a wrong row order gives one failure and not one
    // for each texel.
    if (bytes[start + i] != expected) ++changed;
    zeros += bytes[start + i] == 0;
  }
  EXPECT_EQ(changed, 0u);
  EXPECT_GT(zeros, baked.texels().size() / 2) << "smooth fields leave mostly zero differences";
}

}  // namespace
}  // namespace render_gl::testing
#endif
