// Every text over the arena reads whatever lies behind it: each screen of the
// gallery walk (scripts/gallery/*.script) at five phone shapes is drawn
// offscreen, and each text on show that is not on a button or a card (those
// are the kit's pictures, whose colours are chosen together) has at least
// 4.5:1 contrast (WCAG) against the pixels just around its glyphs, outline or
// plate included. One process per shape walks all the screens; a text in a
// fade or under a dialog's shade is not read, so not checked.
#if defined(TALVERIN_HAVE_DESKTOP) && defined(TALVERIN_GALLERY_DIR)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_elements.h"
#include "frontends/headless/lib/runner.h"
#include "render_gl/gl.h"
#include "tests/render_gl/gl_fixture.h"
#include "tests/render_gl/scene_fixture.h"
#include "tests/render_gl/text_contrast.h"
#include "tests/support/gallery_walk.h"
#include "tests/support/temp_dir.h"

namespace render_gl::testing {
namespace {

constexpr float kLeastRatio = 4.5f;
// Fewer ring pixels than this is a speck of a text (a glyph in its pop), not one to read.
constexpr int kLeastRingPixels = 40;
// Nearly opaque: a text fading in or out is not yet, or no longer, one to read.
constexpr std::uint8_t kLeastAlpha = 230;

// A framebuffer of its own for shapes larger than the shared context's window.
class Framebuffer {
 public:
  Framebuffer(int width, int height) {
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;
  ~Framebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &color_);
  }
  bool complete() const { return complete_; }

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  bool complete_ = false;
};

bool within(const eng::Object* o, const eng::Object* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

bool contains(const eng::ui::Rect& outer, const eng::ui::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The texts to read: on show, over the arena (no button, card or picture of their own under
// them), and not under a picture drawn after them (a dialog and its shade).
std::vector<const eng::ui::Text*> textsOverTheArena(const eng::World& world) {
  std::vector<eng::ui::UiElement> elements;
  eng::ui::drawnElements(world, elements);
  std::vector<const eng::ui::Text*> out;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const eng::ui::UiElement& e = elements[i];
    if (e.kind != eng::ui::ElementKind::Text) continue;
    bool onPicture = false;
    for (const eng::Object* o = e.object; o && !onPicture; o = o->parent())
      onPicture = o->getComponent<eng::ui::Button>() != nullptr;
    for (std::size_t j = 0; j < elements.size() && !onPicture; ++j)
      onPicture =
          j != i && elements[j].kind != eng::ui::ElementKind::Text && within(e.object, elements[j].object);
    bool covered = false;
    for (std::size_t j = i + 1; j < elements.size() && !covered; ++j) {
      const eng::ui::UiElement& o = elements[j];
      covered = o.kind != eng::ui::ElementKind::Text && !o.hidden && !within(o.object, e.object) &&
                contains(o.rect, e.rect);
    }
    if (!onPicture && !covered)
      if (const auto* text = e.object->getComponent<eng::ui::Text>()) out.push_back(text);
  }
  return out;
}

struct Shape {
  int width, height;
};

class TextContrastTest : public GlTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(TextContrastTest, EveryTextOverTheArenaReadsOnEveryScreen) {
  const Shape shape = GetParam();
  Framebuffer target(shape.width, shape.height);
  ASSERT_TRUE(target.complete());
  ContrastMeter meter(renderer_->atlas());
  std::string faults;
  float lowest = 1e9f;
  std::string lowestText;
  for (const std::string& screen : test::galleryScreens()) {
    const test::GalleryWalk walk = test::readGalleryWalk(screen);
    ASSERT_GT(walk.frames, 0) << screen << ": no \"# frames N\" line";
    test::TempDir dir;
    headless::Runner runner(test::galleryOptions(walk, shape.width, shape.height, dir.path()));
    std::string error;
    ASSERT_TRUE(runner.loadScript(walk.script, &error)) << error;
    while (runner.frame() < walk.frames) runner.step();
    const eng::World& world = runner.app().world();
    renderer_->render(world, shape.width, shape.height);
    eng::RgbImage frame{shape.width, shape.height, {}};
    ASSERT_TRUE(renderer_->readPixels(shape.width, shape.height, frame.rgb));
    const std::vector<const eng::ui::Text*> toRead = textsOverTheArena(world);
    const UiPass& pass = renderer_->uiPass();
    for (const DrawnText& drawn : pass.texts()) {
      if (std::find(toRead.begin(), toRead.end(), drawn.text) == toRead.end()) continue;
      if (pass.batch().vertices()[drawn.firstVertex].color.a < kLeastAlpha) continue;
      const TextContrast c = meter.measure(frame, pass.batch().vertices(), drawn);
      if (c.ringPixels < kLeastRingPixels) continue;
      const std::string name = screen + " " + drawn.text->object().path() + " \"" + drawn.text->text + "\"";
      if (c.ratio < lowest) {
        lowest = c.ratio;
        lowestText = name;
      }
      if (c.ratio < kLeastRatio) {
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2f", c.ratio);
        faults += "\n  " + name + ": " + ratio + ":1";
      }
    }
  }
  std::printf("lowest contrast at %dx%d: %.2f:1 (%s)\n", shape.width, shape.height, lowest,
              lowestText.c_str());
  EXPECT_TRUE(faults.empty()) << shape.width << "x" << shape.height << ", below " << kLeastRatio << ":1"
                              << faults;
}

INSTANTIATE_TEST_SUITE_P(Gallery, TextContrastTest,
                         ::testing::Values(Shape{1080, 1920}, Shape{720, 1560}, Shape{1170, 2532},
                                           Shape{720, 1280}, Shape{768, 1024}),
                         [](const ::testing::TestParamInfo<Shape>& param) {
                           return std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

// The meter itself: a white text on a white screen does not read, a black
// outline makes it read, and an outline as light as the text does not.
class ContrastMeterTest : public GlTest {};

TEST_F(ContrastMeterTest, TheRingAroundTheGlyphsIsWhatIsMeasured) {
  BareScene scene;
  scene.camera.backgroundColor = eng::Color::white();
  auto& text = scene.screenLabel("READ ME", 90, eng::Color::white());
  eng::Object& label = text.object();
  ContrastMeter meter(renderer_->atlas());
  auto measured = [&] {
    const eng::RgbImage frame = draw(scene.world);
    const UiPass& pass = renderer_->uiPass();
    EXPECT_EQ(pass.texts().size(), 1u);
    return meter.measure(frame, pass.batch().vertices(), pass.texts().at(0));
  };
  const TextContrast bare = measured();
  EXPECT_GT(bare.ringPixels, 500);
  EXPECT_NEAR(bare.ratio, 1, 0.01f);
  label.addComponent<eng::ui::Outline>().effectColor = eng::Color::black();
  EXPECT_NEAR(measured().ratio, 21, 0.1f) << "white on its black outline";
  text.color = {0.8f, 0.8f, 0.8f, 1};
  label.getComponent<eng::ui::Outline>()->effectColor = {0.75f, 0.75f, 0.75f, 1};
  EXPECT_LT(measured().ratio, 1.5f);
}

}  // namespace
}  // namespace render_gl::testing
#endif
