// talverin-bake-atlas FONT OUT: bakes the UI font's glyph set into the atlas
// the web page ships (FontAtlas::serialize), so the page needs neither the
// font file nor the baker. The build runs it under node on the real files.
#include <cstdio>
#include <string>
#include <vector>

#include "render_gl/font_atlas.h"
#include "render_gl/glyph_set.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: talverin-bake-atlas FONT.ttf OUT.atlas\n");
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "rb");
  if (!in) {
    std::fprintf(stderr, "talverin-bake-atlas: cannot open \"%s\"\n", argv[1]);
    return 1;
  }
  std::vector<std::uint8_t> font;
  std::uint8_t chunk[1 << 16];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, in)) > 0) font.insert(font.end(), chunk, chunk + n);
  std::fclose(in);
  std::string error;
  auto atlas = render_gl::FontAtlas::bake(font, render_gl::glyphSet(), &error);
  if (!atlas) {
    std::fprintf(stderr, "talverin-bake-atlas: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const std::vector<std::uint8_t> bytes = atlas->serialize();
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
    std::fprintf(stderr, "talverin-bake-atlas: cannot write \"%s\"\n", argv[2]);
    return 1;
  }
  std::printf("talverin-bake-atlas: %zu glyphs, %dx%d texels, %zu bytes\n", atlas->glyphs().size(), atlas->width(),
              atlas->height(), bytes.size());
  return 0;
}
