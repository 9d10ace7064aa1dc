// talverin-wordmark: the game's name in its display face as one SVG path, for the web page's
// loading screen (which shows before the game's own fonts have arrived). Outlines come
// straight from the font file, in tenths of its units (a tenth of an em is a hundred), rounded:
// fine enough at any size the page shows it, and short.
//
//   talverin-wordmark WORD   (prints the <svg> element)
#include <stb_truetype.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "render_gl/font_file.h"

namespace {

constexpr float kUnit = 10;  // font units per path unit

std::string number(float v) { return std::to_string(static_cast<long>(std::lround(v / kUnit))); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: talverin-wordmark WORD\n");
    return 2;
  }
  std::vector<std::uint8_t> ttf;
  std::string error;
  if (!render_gl::readFontFile(render_gl::kDisplayFontPath, ttf, &error))
    return std::fprintf(stderr, "talverin-wordmark: %s\n", error.c_str()), 1;
  stbtt_fontinfo font;
  if (!stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
    return std::fprintf(stderr, "talverin-wordmark: %s is no font\n", render_gl::kDisplayFontPath), 1;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  // Font units have y up; the picture's y goes down from the ascent.
  std::string d;
  float x = 0;
  int previous = 0;
  for (const char* c = argv[1]; *c; ++c) {
    const int glyph = stbtt_FindGlyphIndex(&font, static_cast<unsigned char>(*c));
    if (previous) x += static_cast<float>(stbtt_GetGlyphKernAdvance(&font, previous, glyph));
    stbtt_vertex* v = nullptr;
    const int n = stbtt_GetGlyphShape(&font, glyph, &v);
    auto px = [&](float fx) { return number(x + fx); };
    auto py = [&](float fy) { return number(static_cast<float>(ascent) - fy); };
    for (int i = 0; i < n; ++i) {
      switch (v[i].type) {
        case STBTT_vmove:
          if (i) d += "Z";
          d += "M" + px(v[i].x) + " " + py(v[i].y);
          break;
        case STBTT_vline:
          d += "L" + px(v[i].x) + " " + py(v[i].y);
          break;
        case STBTT_vcurve:
          d += "Q" + px(v[i].cx) + " " + py(v[i].cy) + " " + px(v[i].x) + " " + py(v[i].y);
          break;
        default:
          break;
      }
    }
    if (n) d += "Z";
    stbtt_FreeShape(&font, v);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font, glyph, &advance, &bearing);
    x += static_cast<float>(advance);
    previous = glyph;
  }
  std::printf("<svg id=\"wordmark\" viewBox=\"0 0 %s %s\" aria-label=\"%s\"><path d=\"%s\"/></svg>\n",
              number(x).c_str(), number(static_cast<float>(ascent - descent)).c_str(), argv[1], d.c_str());
  return 0;
}
