// The shout feed: lanes of their own, a wait under open panels, no lane past
// the play screen's bars, and announcements that keep their place.
#include "run/shout_feed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "run/round_steps.h"
#include "tests/run/run_fixture.h"

using run::GameController;
using run::ShoutFeed;

namespace {

using test::RunGame;

// Vertical extent of a shout's text. y grows upwards, so a band clears the one below when its
// bottom is at or over that one's top.
struct Band {
  float bottom, top;
};

Band bandOf(eng::Object& shoutText) {
  const eng::ui::Placement p = eng::ui::placementOf(shoutText);
  // The height comes from the font size, not from the rect: 0.6 of it each way, so a font of 60
  // gives 36 above and 36 below the centre.
  const float half = static_cast<float>(shoutText.getComponent<eng::ui::Text>()->fontSize) * 0.6f;
  return {p.rect.center().y - half, p.rect.center().y + half};
}

eng::Object& shout(GameController& gc, const char* text, float y) {
  eng::Object* s = gc.NewShout(true, 0, y);
  EXPECT_NE(s, nullptr);
  GameController::SetupShout(*s, text, {1, 1, 1, 1}, 60, 0.5f);
  return *s;
}

TEST(ShoutFeed, EachNewShoutTakesTheNextFreeLaneAboveTheOnesBefore) {
  RunGame game;
  game.play();
  GameController& gc = game.gc();
  // A Ref turns false once its object is gone, so the test can tell that a shout has ended before
  // it touches it.
  std::vector<eng::Ref<eng::Object>> shouts;
  for (const char* text : {"+$ 100", "+$ 100", "WOW! x3", "NEAR MISS! +$ 1000"})
    shouts.push_back(shout(gc, text, -100).ref());
  for (int frame = 0; frame < 40; ++frame) {
    game.frames(1);
    // Four shouts give six pairs, each compared once with the later shout as i, so a later one
    // must stay above the earlier ones in every frame, not only at the start.
    for (std::size_t i = 0; i < shouts.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        ASSERT_TRUE(shouts[i] && shouts[j]) << "none ended: there is room under the bars";
        const Band a = bandOf(*shouts[i]), b = bandOf(*shouts[j]);
        EXPECT_GE(a.bottom, b.top) << "shout " << i << " over shout " << j << " at frame " << frame;
      }
  }
}

TEST(ShoutFeed, NoLanePastThePlayScreensBarsAndAnnouncementsKeepTheirPlace) {
  RunGame game;
  game.play();
  GameController& gc = game.gc();
  std::vector<eng::Ref<eng::Object>> shouts;
  for (int i = 0; i < 12; ++i) shouts.push_back(shout(gc, "+$ 100", 300).ref());
  game.frames(1);
  const auto left = std::count_if(shouts.begin(), shouts.end(), [](const auto& s) { return bool(s); });
  EXPECT_GT(left, 1);
  EXPECT_LT(left, 12) << "the ones with no lane left under the bars ended";
  const auto* feed = gc.getComponent<ShoutFeed>();
  ASSERT_NE(feed, nullptr);
  ASSERT_FALSE(feed->ceiling.empty());

  // The boss announcement, under a full feed, stands in full where it is put.
  gc.runState().roundStep = gc.runState().stepsInRound;
  // With roundStep put at stepsInRound just above, this call announces the boss. The test does not
  // fix the rarity, so one of the four labels is enough.
  gc.roundSteps()->InitRoundStep();
  game.frames(1);
  EXPECT_TRUE(game.showsText("BOSS!"));
  EXPECT_TRUE(game.showsText("(rare)") || game.showsText("(common)") || game.showsText("(uncommon)") ||
              game.showsText("(epic)"));
}

// A bare feed, so no blade of a running game tells it anything.
TEST(ShoutFeed, NoShoutLiesOverABladesFallInItsFirstHalfSecond) {
  eng::World w;
  w.screen().setSize(1080, 1920);
  auto& canvas = w.createObject("Canvas");
  canvas.addComponent<eng::ui::Canvas>();
  auto& feed = w.createObject("Feed").addComponent<ShoutFeed>();
  // Builds a shout by hand: a root under the canvas with a text child. The feed gets the root, but
  // the caller gets the child, because bandOf needs the object that holds the Text component.
  auto bareShout = [&](float y) -> eng::Object& {
    auto& root = w.createObject("Shout", &canvas);
    root.addComponent<eng::ui::RectTransform>().anchoredPosition = {0, y};
    auto& text = w.createObject("ShoutText", &root);
    text.addComponent<eng::ui::RectTransform>();
    auto& label = text.addComponent<eng::ui::Text>();
    label.text = "+$ 100";
    label.fontSize = 60;
    feed.add(root);
    return text;
  };
  eng::Object& first = bareShout(-100);
  w.tick(1.0f / 60);
  const Band at = bandOf(first);
  // At font 60 the band is 72 high and the path reaches 50 past it each way, so the shout's bottom
  // has to rise by at least 72 + 50 = 122 to clear it.
  feed.bladeFalls(at.bottom - 50, at.top + 50);
  w.tick(1.0f / 60);
  EXPECT_GE(bandOf(first).bottom, at.top + 50) << "lifted above the falling blade";
  // These ticks, with the one before and the one after them, carry the world past
  // kBladeClearSeconds since bladeFalls was called.
  for (int i = 0; i < static_cast<int>(ShoutFeed::kBladeClearSeconds * 60); ++i) w.tick(1.0f / 60);
  eng::Object& later = bareShout(-100);
  w.tick(1.0f / 60);
  EXPECT_LT(bandOf(later).bottom, at.top + 50) << "after the first half second the path is free again";
}

TEST(ShoutFeed, ShoutsWaitWhileAPanelIsOpen) {
  RunGame game;
  game.play();
  GameController& gc = game.gc();
  const eng::Ref<eng::Object> text = shout(gc, "LEVEL UP!", 50).ref();
  ASSERT_TRUE(gc.settingsUI);
  gc.settingsUI->setActive(true);
  game.frames(240);
  // Must hold before the next lines dereference the Ref: a waiting shout is inactive in the
  // hierarchy but still exists.
  ASSERT_TRUE(text) << "a waiting shout does not end";
  EXPECT_FALSE(text->activeInHierarchy());
  gc.settingsUI->setActive(false);
  game.frames(1);
  EXPECT_TRUE(text->activeInHierarchy()) << "it shows once the panel closes";
}

}  // namespace
