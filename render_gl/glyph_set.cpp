/*
 * Lists the code points to bake for each face. Only the body list is checked for repeats; the
 * others are taken as written.
 */
#include "render_gl/glyph_set.h"

#include <algorithm>

#include "engine/ui/icon_art.h"
#include "render_gl/utf8.h"

namespace render_gl {

std::vector<char32_t> glyphSet() {
  std::vector<char32_t> set;
  for (char32_t c = U' '; c <= U'~'; ++c) set.push_back(c);
  // nextCodepoint moves i past the bytes it decodes, so the loop has no step.
  for (std::size_t i = 0; i < kExtraGlyphs.size();) {
    const char32_t c = nextCodepoint(kExtraGlyphs, i);
    if (std::find(set.begin(), set.end(), c) == set.end()) set.push_back(c);
  }
  return set;
}

std::vector<char32_t> displayGlyphSet() {
  // Each byte becomes one code point, which holds only for ASCII punctuation.
  std::vector<char32_t> set(kDisplayPunctuation.begin(), kDisplayPunctuation.end());
  for (char32_t c = U'0'; c <= U'9'; ++c) set.push_back(c);
  for (char32_t c = U'A'; c <= U'Z'; ++c) set.push_back(c);
  for (char32_t c = U'a'; c <= U'z'; ++c) set.push_back(c);
  return set;
}

std::vector<char32_t> iconGlyphSet() {
  std::vector<char32_t> set;
  for (const eng::ui::IconArt& art : eng::ui::kIconArt) set.push_back(art.glyph);
  return set;
}

}  // namespace render_gl
