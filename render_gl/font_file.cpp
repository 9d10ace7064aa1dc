#include "render_gl/font_file.h"

#include <cstdlib>

#include "engine/core/read_file.h"

namespace render_gl {

namespace {
// Far above any UI font (DejaVu Sans Bold is 700 KB); a bigger file is refused rather than read.
constexpr std::size_t kMaxFontBytes = 32u << 20;
}  // namespace

bool readFontFile(std::vector<std::uint8_t>& bytes, std::string* error) {
  const char* env = std::getenv("TALVERIN_FONT");
  const std::string path = env && *env ? env : kDefaultFontPath;
  std::string text;
  int err = 0;
  const eng::ReadStatus status = eng::readRegularFile(path, kMaxFontBytes, &text, &err);
  if (status != eng::ReadStatus::Ok || text.empty()) {
    if (error) *error = "cannot read the font \"" + path + "\" (" + eng::readRefusal(status, kMaxFontBytes, err) + ")";
    return false;
  }
  bytes.assign(text.begin(), text.end());
  return true;
}

}  // namespace render_gl
