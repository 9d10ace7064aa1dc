// The characters the font atlas holds, per face. Only these are baked, to keep the atlas
// (and the web page) small: printable ASCII and the few symbols the game's
// texts use. A text needing a new character adds it to kExtraGlyphs.
#pragma once
#include <string_view>
#include <vector>

namespace render_gl {

inline constexpr std::string_view kExtraGlyphs = "•$€✓…×°²";
// Drawn in place of a character that is not in the atlas.
inline constexpr char32_t kFallbackGlyph = U'?';

// Space to tilde, then kExtraGlyphs, without repeats: the body and display faces.
std::vector<char32_t> glyphSet();
// The icon font's code points the icon set uses (eng::ui::kIconArt).
std::vector<char32_t> iconGlyphSet();

}  // namespace render_gl
