/*
 * Loads a whole font file into memory in 64 KiB chunks, taking the path from the environment or
 * else the built-in default.
 */
#include "render_gl/font_file.h"

#include <cstdio>
#include <cstdlib>

namespace render_gl {

bool readFontFile(std::vector<std::uint8_t>& bytes, std::string* error) {
  const char* env = std::getenv("TALVERIN_FONT");
  // A variable that is set but empty counts as unset.
  const std::string path = env && *env ? env : kDefaultFontPath;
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
  // An empty file counts as a failure too.
  if (failed || bytes.empty()) {
    if (error) *error = "cannot read the font \"" + path + "\"";
    return false;
  }
  return true;
}

}  // namespace render_gl
