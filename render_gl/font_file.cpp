/*
 * Loads the three font files into memory and bakes them, each with its own glyph set, into one
 * atlas. Paths, byte buffers and Face values share one order, so an index means the same face in
 * each.
 */
#include "render_gl/font_file.h"

#include <cstdlib>

#include "engine/core/read_file.h"
#include "render_gl/glyph_set.h"

namespace render_gl {

namespace {
// Far above any UI font (DejaVu Sans Bold is 700 KB); a bigger file is refused rather than read.
constexpr std::size_t kMaxFontBytes = 32u << 20;
}  // namespace

FontPaths gameFontPaths() {
  // An empty variable counts as unset.
  const char* env = std::getenv("TALVERIN_FONT");
  return {env && *env ? env : kDefaultFontPath, kDisplayFontPath, kIconFontPath};
}

bool readFontFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error) {
  std::string text;
  int err = 0;
  const eng::ReadStatus status = eng::readRegularFile(path, kMaxFontBytes, &text, &err);
  // An empty file is refused even after a successful read.
  if (status != eng::ReadStatus::Ok || text.empty()) {
    if (error)
      *error = "cannot read the font \"" + path + "\" (" + eng::readRefusal(status, kMaxFontBytes, err) + ")";
    return false;
  }
  bytes.assign(text.begin(), text.end());
  return true;
}

std::optional<FontAtlas> bakeGameAtlas(const FontPaths& paths, std::string* error) {
  // The faces below hold spans into these buffers, which must therefore outlive the bake.
  std::array<std::vector<std::uint8_t>, kFaceCount> bytes;
  for (std::size_t i = 0; i < kFaceCount; ++i)
    if (!readFontFile(paths[i], bytes[i], error)) return std::nullopt;
  const FaceSource faces[] = {{Face::Body, bytes[0], glyphSet()},
                              {Face::Display, bytes[1], displayGlyphSet()},
                              {Face::Icons, bytes[2], iconGlyphSet()}};
  std::optional<FontAtlas> atlas = FontAtlas::bake(faces, error);
  // A failed read has already returned naming its one path; a failed bake lists all three.
  if (!atlas && error) *error += " (" + paths[0] + ", " + paths[1] + ", " + paths[2] + ")";
  return atlas;
}

}  // namespace render_gl
