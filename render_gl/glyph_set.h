// The characters the font atlas holds, per face. Only these are baked, to keep the atlas
// (and the web page) small: printable ASCII and the few symbols the game's
// texts use. A text needing a new character adds it to kExtraGlyphs. The
// display face (titles, buttons, shouts) holds letters, digits and the
// punctuation such texts use; a text with any other character is drawn in the
// body face (see TextLayout).
#pragma once
#include <string_view>
#include <vector>

namespace render_gl {

inline constexpr std::string_view kExtraGlyphs = "•$€✓…×°²";
inline constexpr std::string_view kDisplayPunctuation = " !\"$%&'()+,-./:?";
// Drawn in place of a character that is not in the atlas.
inline constexpr char32_t kFallbackGlyph = U'?';

// Space to tilde, then kExtraGlyphs, without repeats: the body face.
std::vector<char32_t> glyphSet();
// Letters, digits and kDisplayPunctuation: the display face.
std::vector<char32_t> displayGlyphSet();
// The icon font's code points the icon set uses (eng::ui::kIconArt).
std::vector<char32_t> iconGlyphSet();

}  // namespace render_gl
