// The atlas's byte form. Every number is little-endian:
//   "TVFA"  u32 version (2)
//   u32 width, u32 height
//   f32 valuePerEm, padding, solidU, solidV
//   per face (body, display, icons): f32 ascent, descent, lineGap
//   u32 glyph count, then per glyph (ascending keys):
//     u32 key, u8 visible, f32 advance, x0, y0, x1, y1, u0, v0, u1, v1
//   u32 kerning pair count, then per pair (ascending left, right): u32 left, right, f32 adjust
//   width x height texel bytes, rows from the top, each stored as its difference
//   from the row above (mod 256): distance fields change smoothly from row to row,
//   so the differences are small and the file compresses well on the wire
// Nothing may follow the texels.
#include <cmath>
#include <cstring>

#include "render_gl/font_atlas.h"

namespace render_gl {

namespace {

constexpr char kMagic[4] = {'T', 'V', 'F', 'A'};
constexpr std::uint32_t kVersion = 2;
constexpr std::uint32_t kMaxSide = 4096;
constexpr std::size_t kGlyphBytes = 4 + 1 + std::size_t{9} * 4;
constexpr std::size_t kPairBytes = std::size_t{3} * 4;

class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out) {}
  void u8(std::uint8_t v) { out_.push_back(v); }
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void f32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u32(bits);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
  std::size_t left() const { return in_.size() - at_; }
  bool u8(std::uint8_t& v) {
    if (left() < 1) return false;
    v = in_[at_++];
    return true;
  }
  bool u32(std::uint32_t& v) {
    if (left() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in_[at_++]) << (8 * i);
    return true;
  }
  // Finite numbers only: a metric that is NaN or infinite would poison every quad.
  bool f32(float& v) {
    std::uint32_t bits;
    if (!u32(bits)) return false;
    std::memcpy(&v, &bits, sizeof v);
    return std::isfinite(v);
  }
  std::span<const std::uint8_t> take(std::size_t n) {
    auto part = in_.subspan(at_, n);
    at_ += n;
    return part;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t at_ = 0;
};

std::optional<FontAtlas> reject(std::string* error, const char* why) {
  if (error) *error = std::string("not a font atlas: ") + why;
  return std::nullopt;
}

bool inUnitRange(float v) { return v >= 0.0f && v <= 1.0f; }

}  // namespace

std::vector<std::uint8_t> FontAtlas::serialize() const {
  std::vector<std::uint8_t> out;
  out.reserve(80 + glyphs_.size() * kGlyphBytes + kern_.size() * kPairBytes + texels_.size());
  Writer w(out);
  for (char c : kMagic) w.u8(static_cast<std::uint8_t>(c));
  w.u32(kVersion);
  w.u32(static_cast<std::uint32_t>(width_));
  w.u32(static_cast<std::uint32_t>(height_));
  for (float v : {valuePerEm_, padding_, solidU_, solidV_}) w.f32(v);
  for (const FaceMetrics& m : metrics_)
    for (float v : {m.ascent, m.descent, m.lineGap}) w.f32(v);
  w.u32(static_cast<std::uint32_t>(glyphs_.size()));
  for (const Glyph& g : glyphs_) {
    w.u32(static_cast<std::uint32_t>(g.codepoint));
    w.u8(g.visible ? 1 : 0);
    for (float v : {g.advance, g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1}) w.f32(v);
  }
  w.u32(static_cast<std::uint32_t>(kern_.size()));
  for (const KernPair& k : kern_) {
    w.u32(static_cast<std::uint32_t>(k.left));
    w.u32(static_cast<std::uint32_t>(k.right));
    w.f32(k.adjust);
  }
  const std::size_t row = static_cast<std::size_t>(width_);
  for (std::size_t i = 0; i < texels_.size(); ++i)
    out.push_back(static_cast<std::uint8_t>(texels_[i] - (i >= row ? texels_[i - row] : 0)));
  return out;
}

std::optional<FontAtlas> FontAtlas::deserialize(std::span<const std::uint8_t> bytes, std::string* error) {
  Reader r(bytes);
  for (char c : kMagic) {
    std::uint8_t b;
    if (!r.u8(b) || b != static_cast<std::uint8_t>(c)) return reject(error, "wrong header");
  }
  std::uint32_t version = 0, width = 0, height = 0, count = 0;
  if (!r.u32(version) || version != kVersion) return reject(error, "unknown version");
  if (!r.u32(width) || !r.u32(height) || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
    return reject(error, "bad texture size");
  FontAtlas atlas;
  atlas.width_ = static_cast<int>(width);
  atlas.height_ = static_cast<int>(height);
  if (!r.f32(atlas.valuePerEm_) || !r.f32(atlas.padding_) || !r.f32(atlas.solidU_) || !r.f32(atlas.solidV_))
    return reject(error, "bad metrics");
  for (FaceMetrics& m : atlas.metrics_)
    if (!r.f32(m.ascent) || !r.f32(m.descent) || !r.f32(m.lineGap)) return reject(error, "bad metrics");
  if (!inUnitRange(atlas.solidU_) || !inUnitRange(atlas.solidV_) || atlas.valuePerEm_ <= 0 ||
      atlas.padding_ < 0)
    return reject(error, "bad metrics");
  const std::size_t texels = static_cast<std::size_t>(width) * height;
  // The count is checked against what is left before anything is allocated for it.
  if (!r.u32(count) || r.left() < texels || (r.left() - texels) / kGlyphBytes < count)
    return reject(error, "cut short");
  atlas.glyphs_.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Glyph g;
    std::uint32_t codepoint = 0;
    std::uint8_t visible = 0;
    r.u32(codepoint);
    r.u8(visible);
    g.codepoint = static_cast<char32_t>(codepoint);
    g.visible = visible == 1;
    if (visible > 1) return reject(error, "bad glyph");
    for (float* v : {&g.advance, &g.x0, &g.y0, &g.x1, &g.y1, &g.u0, &g.v0, &g.u1, &g.v1})
      if (!r.f32(*v)) return reject(error, "bad glyph");
    if (!inUnitRange(g.u0) || !inUnitRange(g.v0) || !inUnitRange(g.u1) || !inUnitRange(g.v1))
      return reject(error, "glyph outside the texture");
    // find() searches by code point: strictly ascending, no repeats.
    if (!atlas.glyphs_.empty() && atlas.glyphs_.back().codepoint >= g.codepoint)
      return reject(error, "glyphs out of order");
    atlas.glyphs_.push_back(g);
  }
  std::uint32_t pairs = 0;
  if (!r.u32(pairs) || r.left() < texels || (r.left() - texels) / kPairBytes < pairs)
    return reject(error, "cut short");
  atlas.kern_.reserve(pairs);
  for (std::uint32_t i = 0; i < pairs; ++i) {
    std::uint32_t left = 0, right = 0;
    KernPair k;
    r.u32(left);
    r.u32(right);
    k.left = static_cast<char32_t>(left);
    k.right = static_cast<char32_t>(right);
    if (!r.f32(k.adjust)) return reject(error, "bad kerning");
    // kerning() searches by (left, right): strictly ascending, no repeats.
    if (!atlas.kern_.empty() && (atlas.kern_.back().left > k.left ||
                                 (atlas.kern_.back().left == k.left && atlas.kern_.back().right >= k.right)))
      return reject(error, "kerning out of order");
    atlas.kern_.push_back(k);
  }
  if (r.left() != texels) return reject(error, "wrong texel count");
  const auto rest = r.take(texels);
  atlas.texels_.assign(rest.begin(), rest.end());
  for (std::size_t i = width; i < texels; ++i)
    atlas.texels_[i] = static_cast<std::uint8_t>(atlas.texels_[i] + atlas.texels_[i - width]);
  return atlas;
}

}  // namespace render_gl
