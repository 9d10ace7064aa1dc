// Every screen of the gallery walk (scripts/gallery/*.script) at every phone
// shape (and a tall one with a simulated notch), checked from the dump's ui list and bands alone: no control
// off screen or over another, nothing under the banner or the level bar, no text spilling out of its box, no
// two shouts on each other.
#if defined(TALVERIN_HAVE_RENDER_GL) && defined(TALVERIN_GALLERY_DIR)
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "frontends/headless/lib/runner.h"
#include "render_gl/text_ink.h"
#include "tests/support/gallery_walk.h"
#include "tests/support/temp_dir.h"
#include "ui/notch_preview.h"

namespace {

// Finds layout faults in a dumped frame by comparing rectangles. elementsOf turns the dump's ui
// list into Elements and marks those hidden under a later panel, so the list must be in drawing
// order; faultsOf then holds each visible element against the screen, the bands, its own box and
// the elements after it, and returns one message per fault. ScreenFit steps a gallery screen to
// its last frame and expects no message, while ScreenFitRules feeds faultsOf a hand-made frame
// with known faults. Boxes are in pixels with y growing upwards, so top() is y plus height.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  float right() const { return x + w; }
  float top() const { return y + h; }
};

// The array must hold four numbers in the order x, y, width, height.
Box boxOf(const eng::Json& r) {
  const auto& v = r.items();
  return {static_cast<float>(v[0].asNumber()), static_cast<float>(v[1].asNumber()),
          static_cast<float>(v[2].asNumber()), static_cast<float>(v[3].asNumber())};
}

// Overlap of two boxes beyond a pixel of rounding on each side.
bool overlap(const Box& a, const Box& b, float slack = 1) {
  // The shared width and height must both exceed the slack; a gap gives a negative number. For
  // {100, 500, 200, 100} and {250, 550, 200, 100} both are 50, an overlap. A box of zero width or
  // height never overlaps anything.
  return std::min(a.right(), b.right()) - std::max(a.x, b.x) > slack &&
         std::min(a.top(), b.top()) - std::max(a.y, b.y) > slack;
}

bool inside(const Box& inner, const Box& outer, float slack = 1.5f) {
  // Slack widens the outer box on its four sides. The covering and backdrop tests pass 0, so there
  // the inner box must fit exactly.
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
         inner.top() <= outer.top() + slack;
}

struct Element {
  std::string path;
  std::string kind;
  Box rect;
  bool hasInk = false;
  Box ink;
  bool hidden = false;
  bool covered = false;   // wholly under a panel drawn later, so not on show
  bool backdrop = false;  // a button over the whole screen that keeps taps from what lies under a dialog
};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
bool within(const std::string& path, const std::string& ancestor) {
  // The added slash keeps siblings apart: Canvas/Behind2 starts with Canvas/Behind but is not
  // within it.
  return path == ancestor || startsWith(path, ancestor + "/");
}
bool isShout(const Element& e) { return e.path.find("/ShoutText") != std::string::npos; }
bool isBannerPart(const Element& e) { return startsWith(e.path, "AdsCanvas/SafeArea/AdBanner"); }
bool isLevelBarPart(const Element& e) { return startsWith(e.path, "LevelCanvas/"); }
bool isControl(const Element& e) { return e.kind == "button" && !e.hidden && !e.covered && !e.backdrop; }

// Covering is judged by whole boxes, not ink, and one later panel or backdrop must hold the box
// entirely; an element that sticks out stays checked. Pairs on the same parent chain are passed
// over, or a panel would hide its own parent or be hidden by its own child.
std::vector<Element> elementsOf(const eng::Json& ui, const Box& whole) {
  std::vector<Element> out;
  for (const auto& item : ui.items()) {
    Element e;
    e.path = item.get("path").asString();
    e.kind = item.get("kind").asString();
    e.rect = boxOf(item.get("rect"));
    e.hidden = item.get("hidden").asBool();
    if (item.has("inkRect")) {
      e.hasInk = true;
      e.ink = boxOf(item.get("inkRect"));
    }
    // The button must hold the whole screen with no slack. One that falls a pixel short stays an
    // ordinary control and is checked against what it overlaps.
    e.backdrop = e.kind == "button" && inside(whole, e.rect, 0);
    out.push_back(e);
  }
  // A panel or backdrop drawn later that holds an element whole hides it (a dialog over a screen).
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = i + 1; j < out.size() && !out[i].covered; ++j)
      if ((out[j].kind == "panel" || out[j].backdrop) && !within(out[i].path, out[j].path) &&
          !within(out[j].path, out[i].path) && inside(out[i].rect, out[j].rect, 0))
        out[i].covered = true;
  return out;
}

struct Shape {
  int width, height;
  bool notch = false;  // the safe area of a notched phone (its notch and home bar)
};

std::vector<std::string> faultsOf(const eng::Json& state) {
  const eng::Json& screen = state.get("screen");
  const Box whole{0, 0, static_cast<float>(screen.get("width").asNumber()),
                  static_cast<float>(screen.get("height").asNumber())};
  const Box banner = boxOf(state.get("bands").get("banner"));
  const Box levelBand = boxOf(state.get("bands").get("levelBar"));
  const std::vector<Element> elements = elementsOf(state.get("ui"), whole);
  // The level band counts only when something under LevelCanvas is listed; otherwise that area is
  // free for other elements.
  const bool levelBarShown =
      std::any_of(elements.begin(), elements.end(), [](const Element& e) { return isLevelBarPart(e); });
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Element& e = elements[i];
    if (e.covered || e.backdrop) continue;
    // A text is judged by its ink where the dump gives it, so a wide box may reach past the screen
    // or into a band as long as the letters do not.
    const Box drawn = e.hasInk ? e.ink : e.rect;
    // A hidden button may lie off screen. Images and panels are not held to the edges at all.
    if ((e.kind == "button" && !e.hidden) || e.kind == "text")
      if (!inside(drawn, whole)) faults.push_back(e.path + " runs off screen");
    // Zero ink width means nothing is written, so there is nothing to spill.
    if (e.hasInk && e.ink.w > 0 && !inside(e.ink, e.rect))
      faults.push_back(e.path + " spills out of its box");
    if ((isControl(e) || e.kind == "text") && !isBannerPart(e) && overlap(drawn, banner))
      faults.push_back(e.path + " lies under the banner");
    if (levelBarShown && (isControl(e) || e.kind == "text") && !isLevelBarPart(e) && !isBannerPart(e) &&
        overlap(drawn, levelBand))
      faults.push_back(e.path + " lies under the level bar");
    for (std::size_t j = i + 1; j < elements.size(); ++j) {
      const Element& o = elements[j];
      // A button and the label inside it overlap by design, so elements on one parent chain are
      // not compared.
      if (o.covered || o.backdrop || within(e.path, o.path) || within(o.path, e.path)) continue;
      if (isControl(e) && isControl(o) && overlap(e.rect, o.rect))
        faults.push_back(e.path + " overlaps " + o.path);
      const bool eInk = e.hasInk && e.ink.w > 0, oInk = o.hasInk && o.ink.w > 0;
      // Two shouts are left to the last rule, or one pair would be reported twice in different
      // words.
      if (eInk && oInk && !(isShout(e) && isShout(o)) && overlap(e.ink, o.ink))
        faults.push_back(e.path + " is written over " + o.path);
      // Tried both ways round, because either element of the pair may be the text.
      if ((eInk && isControl(o) && overlap(e.ink, o.rect)) ||
          (oInk && isControl(e) && overlap(o.ink, e.rect)))
        faults.push_back(e.path + " and " + o.path + ": a text over a control of another");
      if (isShout(e) && isShout(o) && e.hasInk && o.hasInk && overlap(e.ink, o.ink))
        faults.push_back(e.path + " and " + o.path + " are shouts on each other");
    }
  }
  return faults;
}

struct Case {
  std::string screen;
  Shape shape;
};

std::vector<Case> cases() {
  // The last shape repeats 1170x2532 with the notch, which makes six cases per screen.
  const Shape shapes[] = {{1080, 1920}, {720, 1560}, {1170, 2532},
                          {720, 1280},  {768, 1024}, {1170, 2532, true}};
  std::vector<Case> out;
  for (const auto& s : test::galleryScreens())
    for (const Shape& shape : shapes) out.push_back({s, shape});
  return out;
}

// Googletest finds this through Case's namespace, so it must stay in the same one. It words the
// parameter in test output and in the failure message below.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.screen << " at " << c.shape.width << "x" << c.shape.height
       << (c.shape.notch ? " with a notch" : "");
}

class ScreenFit : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenFit, EveryControlAndTextFitsItsPlace) {
  const Case& c = GetParam();
  const test::GalleryWalk walk = test::readGalleryWalk(c.screen);
  ASSERT_GT(walk.frames, 0) << c.screen << ": no \"# frames N\" line";
  test::TempDir dir;
  headless::Options o = test::galleryOptions(walk, c.shape.width, c.shape.height, dir.path());
  // The hook already in the options is captured before it is replaced, and runs first. ASSERT_TRUE
  // leaves only the lambda, so a failure here is recorded while the test itself goes on.
  o.prepareWorld = [boards = o.prepareWorld](eng::World& world) {
    if (boards) boards(world);
    std::string error;
    ASSERT_TRUE(render_gl::addTextMeasure(world, &error)) << error;
  };
  headless::Runner runner(o);
  std::string error;
  ASSERT_TRUE(runner.loadScript(walk.script, &error)) << error;
  // Stepped by hand so that the notch device can be set between frames.
  while (runner.frame() < walk.frames) {
    runner.step();
    // Every scene load brings a fresh preview; each is told the phone to simulate.
    if (c.shape.notch)
      if (auto* preview = runner.app().world().findComponent<ui::NotchPreview>())
        preview->device = ui::NotchPreview::Device::iPhoneX;
  }
  // Only the state after the last step is judged, not the frames on the way there.
  const std::vector<std::string> faults = faultsOf(runner.dump().get("state"));
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(c) << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Gallery, ScreenFit, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           // Without the notch suffix the two 1170x2532 shapes would give the same
                           // name, and googletest requires names within a suite to be unique.
                           std::string name = param.param.screen + "_" +
                                              std::to_string(param.param.shape.width) + "x" +
                                              std::to_string(param.param.shape.height) +
                                              (param.param.shape.notch ? "_notch" : "");
                           // Googletest names may hold only letters, digits and underscores, so
                           // dashes in a screen's name have to go.
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The rules themselves, on a hand-made frame.
TEST(ScreenFitRules, EachFaultIsNamed) {
  auto element = [](const std::string& path, const std::string& kind, Box r) {
    return eng::Json::object()
        .with("path", path)
        .with("kind", kind)
        .with("rect", eng::Json(eng::Json::Array{r.x, r.y, r.w, r.h}));
  };
  auto rect = [](Box r) { return eng::Json(eng::Json::Array{r.x, r.y, r.w, r.h}); };
  eng::Json ui = eng::Json::array();
  // Reaches x 1200 on a screen 1080 wide.
  ui.push(element("Canvas/Off", "button", {1000, 500, 200, 100}));
  ui.push(element("Canvas/A", "button", {100, 500, 200, 100}));
  ui.push(element("Canvas/B", "button", {250, 550, 200, 100}));
  // Spans y 100 to 200, which is 50 pixels into the banner (0 to 150) and 50 into the level band
  // (150 to 282), so one button gives two faults.
  ui.push(element("Canvas/Low", "button", {100, 100, 200, 100}));
  eng::Json title = element("Canvas/Title", "text", {100, 1700, 800, 100});
  title.set("inkRect", rect({300, 1720, 400, 60}));
  ui.push(std::move(title));
  eng::Json balance = element("Top/Money", "text", {100, 1750, 800, 100});
  // This ink starts at y 1770 and the title's ends at 1780, so ten pixels are shared. The overlap
  // of the two boxes would be no fault by itself.
  balance.set("inkRect", rect({350, 1770, 300, 60}));
  ui.push(std::move(balance));
  eng::Json spill = element("Canvas/Label", "text", {100, 1000, 100, 50});
  // Ink from x 90 to 220 leaves the box, 100 to 200, on both sides.
  spill.set("inkRect", rect({90, 1010, 130, 30}));
  ui.push(std::move(spill));
  eng::Json first = element("Shout1/ShoutText", "text", {0, 1200, 1080, 100});
  first.set("inkRect", rect({300, 1220, 400, 60}));
  ui.push(std::move(first));
  eng::Json second = element("Shout2/ShoutText", "text", {0, 1230, 1080, 100});
  second.set("inkRect", rect({300, 1250, 400, 60}));
  ui.push(std::move(second));
  // Wholly under a dialog: not on show, so not checked.
  ui.push(element("Canvas/Behind", "button", {400, 1500, 100, 100}));
  // Shares 80 by 80 pixels with Behind, a fault if the Dialog pushed after them did not hold both.
  // Title's box is wider than the Dialog, so Title stays checked.
  ui.push(element("Canvas/Behind2", "button", {420, 1520, 100, 100}));
  ui.push(element("Dialog", "panel", {300, 1400, 400, 400}));

  // Switches the level band rule on; without a LevelCanvas entry Low would give only its banner
  // fault.
  ui.push(element("LevelCanvas/Bar", "image", {0, 150, 1080, 132}));
  const eng::Json state = eng::Json::object()
                              .with("screen", eng::Json::object().with("width", 1080).with("height", 1920))
                              .with("bands", eng::Json::object()
                                                 .with("banner", rect({0, 0, 1080, 150}))
                                                 .with("levelBar", rect({0, 150, 1080, 132})))
                              .with("ui", std::move(ui));
  const std::vector<std::string> expected = {
      "Canvas/Off runs off screen",
      "Canvas/A overlaps Canvas/B",
      "Canvas/Low lies under the banner",
      "Canvas/Low lies under the level bar",
      "Canvas/Title is written over Top/Money",

      "Canvas/Label spills out of its box",
      "Shout1/ShoutText and Shout2/ShoutText are shouts on each other",
  };
  std::vector<std::string> faults = faultsOf(state);
  // Faults come in list order, so both lists are sorted first. Comparing them whole also catches a
  // fault too many.
  std::sort(faults.begin(), faults.end());
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(faults, sorted);
}

}  // namespace
#endif
