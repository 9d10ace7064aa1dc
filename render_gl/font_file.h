// The game's fonts, from Debian's font packages: the body font (DejaVu Sans
// Bold), the display font of titles, buttons and shouts (Comfortaa Bold, a
// bold rounded geometric family) and the icon font (Material Design Icons). The
// desktop bakes them at start; the web build bakes the same files at build
// time and ships only the atlas.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render_gl/font_atlas.h"

namespace render_gl {

// Bold: labels over the busy scene read at a glance on a phone.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kDisplayFontPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
inline constexpr const char* kIconFontPath =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";

// The font files in Face order: body, display, icons.
using FontPaths = std::array<std::string, kFaceCount>;
// The body font at $TALVERIN_FONT when it is set, the others at their packages' paths.
FontPaths gameFontPaths();

// False with *error set when the file cannot be read.
bool readFontFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error);

// The three fonts' glyph sets baked into one atlas. Nothing, with *error set,
// when a font cannot be read or is no font.
std::optional<FontAtlas> bakeGameAtlas(const FontPaths& paths, std::string* error);

}  // namespace render_gl
