// Tests that draw with GL: one offscreen ES 2.0 context for the process (the
// desktop front end's offscreen window), a renderer with the game's fonts, and
// the frame read back. Tests skip when no context can be made.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/capture/rgb_image.h"
#include "engine/core/world.h"
#include "frontends/desktop/lib/gl_window.h"
#include "render_gl/renderer.h"
#include "tests/render_gl/atlas_fixture.h"

namespace render_gl::testing {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

// The context, made on first use; null (with *why) when there is none. It
// lives until the process ends, so the GL driver stays loaded for the leak
// checker's report (see lsan_suppressions.cpp).
inline desktop::GlWindow* sharedContext(std::string* why) {
  static std::string error;
  static desktop::GlWindow* const window = [] {
    desktop::WindowSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    spec.offscreen = true;
    return desktop::GlWindow::open(spec, &error).release();
  }();
  if (!window && why) *why = error;
  return window;
}

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!sharedContext(&why)) GTEST_SKIP() << "no OpenGL ES 2.0 context: " << why;
    renderer_ = Renderer::create(sharedAtlas(), &why);
    ASSERT_NE(renderer_, nullptr) << why;
  }

  // Draws the world at the context's size (the world's screen must match) and reads it back.
  eng::RgbImage draw(const eng::World& world) {
    EXPECT_EQ(world.screen().width, kWidth);
    EXPECT_EQ(world.screen().height, kHeight);
    renderer_->render(world, kWidth, kHeight);
    eng::RgbImage image{kWidth, kHeight, {}};
    EXPECT_TRUE(renderer_->readPixels(kWidth, kHeight, image.rgb));
    return image;
  }

  std::unique_ptr<Renderer> renderer_;
};

}  // namespace render_gl::testing
