// The UI font baked once for the tests of this process.
#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "render_gl/font_atlas.h"
#include "render_gl/font_file.h"
#include "render_gl/glyph_set.h"

namespace render_gl::testing {

inline const FontAtlas& sharedAtlas() {
  static const std::optional<FontAtlas> atlas = [] {
    std::vector<std::uint8_t> font;
    std::string error;
    if (!readFontFile(font, &error)) ADD_FAILURE() << error;
    return FontAtlas::bake(font, glyphSet(), &error);
  }();
  if (!atlas) std::abort();
  return *atlas;
}

}  // namespace render_gl::testing
