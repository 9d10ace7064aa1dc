#include "render_gl/font_file.h"

#include <cstdio>
#include <cstdlib>

#include "render_gl/glyph_set.h"

namespace render_gl {

FontPaths gameFontPaths() {
  const char* env = std::getenv("TALVERIN_FONT");
  return {env && *env ? env : kDefaultFontPath, kDisplayFontPath, kIconFontPath};
}

bool readFontFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (error) *error = "cannot open the font \"" + path + "\"";
    return false;
  }
  bytes.clear();
  std::uint8_t chunk[1 << 16];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed || bytes.empty()) {
    if (error) *error = "cannot read the font \"" + path + "\"";
    return false;
  }
  return true;
}

std::optional<FontAtlas> bakeGameAtlas(const FontPaths& paths, std::string* error) {
  std::array<std::vector<std::uint8_t>, kFaceCount> bytes;
  for (std::size_t i = 0; i < kFaceCount; ++i)
    if (!readFontFile(paths[i], bytes[i], error)) return std::nullopt;
  const FaceSource faces[] = {{Face::Body, bytes[0], glyphSet()},
                              {Face::Display, bytes[1], displayGlyphSet()},
                              {Face::Icons, bytes[2], iconGlyphSet()}};
  std::optional<FontAtlas> atlas = FontAtlas::bake(faces, error);
  if (!atlas && error) *error += " (" + paths[0] + ", " + paths[1] + ", " + paths[2] + ")";
  return atlas;
}

}  // namespace render_gl
