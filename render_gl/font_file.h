// The UI font's bytes. The desktop reads the system's DejaVu Sans; the web
// build bakes its atlas from the same file at build time and ships only that.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace render_gl {

// The bold cut: labels over the busy scene read at a glance on a phone.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The font at $TALVERIN_FONT, else at kDefaultFontPath. False with *error set when it cannot be read.
bool readFontFile(std::vector<std::uint8_t>& bytes, std::string* error);

}  // namespace render_gl
