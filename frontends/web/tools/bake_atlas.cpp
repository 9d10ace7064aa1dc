// talverin-bake-atlas BODY DISPLAY ICONS OUT: bakes the game's three fonts
// (their glyph sets only) into the atlas the web page ships
// (FontAtlas::serialize), so the page needs neither the fonts nor the baker.
// The build runs it under node on the real files.
#include <cstdio>
#include <string>

#include "render_gl/font_file.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: talverin-bake-atlas BODY.ttf DISPLAY.otf ICONS.ttf OUT.atlas\n");
    return 2;
  }
  std::string error;
  auto atlas = render_gl::bakeGameAtlas({argv[1], argv[2], argv[3]}, &error);
  if (!atlas) {
    std::fprintf(stderr, "talverin-bake-atlas: %s\n", error.c_str());
    return 1;
  }
  const std::vector<std::uint8_t> bytes = atlas->serialize();
  std::FILE* out = std::fopen(argv[4], "wb");
  if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
    std::fprintf(stderr, "talverin-bake-atlas: cannot write \"%s\"\n", argv[4]);
    return 1;
  }
  std::printf("talverin-bake-atlas: %zu glyphs, %zu kerning pairs, %dx%d texels, %zu bytes\n",
              atlas->glyphs().size(), atlas->kernPairs().size(), atlas->width(), atlas->height(),
              bytes.size());
  return 0;
}
