// The game's fonts baked once for the tests of this process.
#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "render_gl/font_atlas.h"
#include "render_gl/font_file.h"
#include "render_gl/glyph_set.h"

namespace render_gl::testing {

inline const FontAtlas& sharedAtlas() {
  static const std::optional<FontAtlas> atlas = [] {
    std::string error;
    auto baked = bakeGameAtlas(gameFontPaths(), &error);
    if (!baked) ADD_FAILURE() << error;
    return baked;
  }();
  if (!atlas) std::abort();
  return *atlas;
}

}  // namespace render_gl::testing
