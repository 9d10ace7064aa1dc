// The rate-us prompt over the local rate popup: its texts, its three answers
// and what each stores and reports, and the store page.
#include <gtest/gtest.h>

#include <string>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform_hooks/url_opener.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "hazards/guillotine_controller.h"
#include "services/rate_popup_local.h"
#include "tests/support/game_fixture.h"
#include "ui/rate_us_prompt.h"

namespace keys = core::keys;
using ui::RateUsPrompt;

namespace {

using test::GameApp;

// Checks the rate prompt from its opening to the effects of its answer, using the local popup in a
// running game. A prompt is opened by a helper or by starting a second run; the answer then comes
// from a click, from a tap through the input module or straight from the popup service. The tests
// read what was stored, reported, logged and opened. Answers are handled at the end of a frame, so
// a test that calls the service directly must run a frame before it looks. The last test checks
// the conversion of store links to web pages.
constexpr const char* kWebPage = "https://play.google.com/store/apps/details?id=com.talverin.game";

// Casting to a reference throws if the game runs with another popup service, so a wrong setup
// cannot pass unnoticed.
services::LocalRatePopup& popupOf(GameApp& game) {
  return dynamic_cast<services::LocalRatePopup&>(*platform::services(game.world()).ratePopup);
}

// Adds a prompt to the controller's object and opens it at once. The returned reference lets a
// test open it again or destroy it.
RateUsPrompt& prompt(GameApp& game) {
  auto& p = game.gc().object().addComponent<RateUsPrompt>();
  p.OnRatePopUp();
  return p;
}

std::string textAt(GameApp& game, const char* path) {
  eng::Object* o = game.world().find(path);
  // A missing object and an object without a text give the same placeholder, which then shows in
  // the failed comparison.
  return o && o->getComponent<eng::ui::Text>() ? o->getComponent<eng::ui::Text>()->text : "(none)";
}

TEST(RateUsPrompt, ShowsThePopupWithItsTextsAndTheStorePage) {
  GameApp game;
  game.untilGameScene();
  RateUsPrompt& p = prompt(game);
  EXPECT_EQ(p.gameLink, "market://details?id=com.talverin.game");
  auto& popup = popupOf(game);
  EXPECT_TRUE(popup.showing());
  EXPECT_EQ(popup.lastRequest().storePage, p.gameLink);
  EXPECT_EQ(textAt(game, "RatePopupCanvas/Dialog/Title"), "Like this game?");
  EXPECT_EQ(textAt(game, "RatePopupCanvas/Dialog/Message"),
            "Please rate to support developers and future updates!");
  EXPECT_EQ(textAt(game, "RatePopupCanvas/Dialog/RateButton/Label"), "Rate app");
  EXPECT_EQ(textAt(game, "RatePopupCanvas/Dialog/LaterButton/Label"), "Later");
  EXPECT_EQ(textAt(game, "RatePopupCanvas/Dialog/DeclineButton/Label"), "No, thanks");
}

TEST(RateUsPrompt, EachAnswerStoresReportsAndLogsItself) {
  // One row per button, with each effect its answer must have: the stored number, the reported
  // event, the log line and whether the store opens.
  struct Case {
    const char* button;
    int stored;
    const char* event;
    const char* line;
    bool opensStore;
  } cases[] = {
      {"RatePopupCanvas/Dialog/RateButton", 2, "design:RateUs:RATED", "Rate Button pressed", true},
      {"RatePopupCanvas/Dialog/LaterButton", 1, "design:RateUs:REMIND", "Remind Button pressed", false},
      {"RatePopupCanvas/Dialog/DeclineButton", 0, "design:RateUs:DECLINED", "Declined Button pressed", false},
  };
  for (const Case& c : cases) {
    GameApp game;
    game.untilGameScene();
    prompt(game);
    // Capturing starts after the popup is open, so the line found below belongs to the answer.
    eng::LogCapture log;
    const std::size_t eventsBefore = game.events().size();
    game.click(c.button);
    EXPECT_FALSE(popupOf(game).showing()) << c.button;
    EXPECT_EQ(keys::rateUs.read(game.prefs()), c.stored) << c.button;
    // Declining stores 0, so the key must be seen to exist: a 0 alone could also come from a value
    // that was not written.
    EXPECT_TRUE(game.prefs().hasKey(keys::rateUs.name));
    auto events = game.events();
    // Exactly one more event: an answer reported twice would fail here.
    ASSERT_EQ(events.size(), eventsBefore + 1) << c.button;
    EXPECT_EQ(events.back(), c.event);
    EXPECT_TRUE(log.contains(c.line)) << c.button;
    const auto& opened = game.world().module<eng::UrlOpener>().opened();
    if (c.opensStore) {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0], kWebPage) << "no store app here: its page on the web";
    } else {
      EXPECT_TRUE(opened.empty()) << c.button;
    }
  }
}

TEST(RateUsPrompt, LaterLetsThePromptComeAgainAndTheOthersEndIt) {
  struct Case {
    const char* button;
    bool comesAgain;
  } cases[] = {{"LaterButton", true}, {"RateButton", false}, {"DeclineButton", false}};
  for (const Case& c : cases) {
    GameApp game;
    auto& gc = game.untilGameScene();
    // The first run passes without a question, and the call after it starts the second run.
    gc.ResetRounds();
    gc.ResetRounds();  // the second run asks
    ASSERT_TRUE(popupOf(game).showing());
    game.click(std::string("RatePopupCanvas/Dialog/") + c.button);
    gc.GameoverToMenu();
    game.frames(2);
    // Puts the count back to where a second run starts, so whether the popup shows now depends on
    // the stored answer.
    core::gameSession(game.world()).showSquareCrossPromo = 2;
    // The controller is looked up again, as gc was taken before the return to the menu.
    game.gc().ResetRounds();
    EXPECT_EQ(popupOf(game).showing(), c.comesAgain) << c.button;
  }
}

TEST(RateUsPrompt, AClosedPopupAnswersNothingAndAStoreAppLinkOpensAsItIs) {
  // With an app registered for this scheme the link can be opened directly, so no web page takes
  // its place.
  GameApp game("", [](eng::World& w) { w.module<eng::UrlOpener>().registerAppScheme("market"); });
  game.untilGameScene();
  RateUsPrompt& p = prompt(game);
  auto& popup = popupOf(game);
  const std::size_t eventsBefore = game.events().size();
  // Closing is not an answer: no value is stored and no event is reported.
  popup.answer(platform::RateAnswer::Closed);
  game.frames(1);
  EXPECT_FALSE(popup.showing());
  EXPECT_FALSE(game.prefs().hasKey(keys::rateUs.name));
  EXPECT_EQ(game.events().size(), eventsBefore);

  p.OnRatePopUp();
  // The same prompt can open a second time after being closed.
  EXPECT_EQ(popup.shownCount(), 2);
  game.click("RatePopupCanvas/Dialog/RateButton");
  const auto& opened = game.world().module<eng::UrlOpener>().opened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "market://details?id=com.talverin.game");
}

TEST(RateUsPrompt, TheAnswerArrivesAtFrameEndAndOnlyWhileThePromptIsThere) {
  GameApp game;
  game.untilGameScene();
  RateUsPrompt& p = prompt(game);
  auto& popup = popupOf(game);
  EXPECT_EQ(popup.listenerCount(), 1u);
  // Given straight to the service, so the check below runs before a frame has ended.
  popup.answer(platform::RateAnswer::Remind);
  EXPECT_FALSE(game.prefs().hasKey(keys::rateUs.name)) << "not inside the caller's step";
  game.frames(1);
  EXPECT_EQ(keys::rateUs.read(game.prefs()), 1);

  game.world().destroy(p);
  game.frames(1);
  EXPECT_EQ(popup.listenerCount(), 0u) << "a removed prompt no longer listens";
  // Declined would store 0, so a value that stays at 1 shows that no one handled this answer.
  popup.answer(platform::RateAnswer::Declined);
  game.frames(1);
  EXPECT_EQ(keys::rateUs.read(game.prefs()), 1);
}

TEST(RateUsPrompt, TheOpenPopupKeepsThePressesFromTheGameBehind) {
  GameApp game;
  auto& gc = game.untilGameScene();
  game.click("PlayButton");
  prompt(game);
  game.frames(1);
  auto& events = game.world().module<eng::ui::EventSystem>();
  // The dialog lies over the running game, and its backdrop holds the selection that keeps presses
  // from the stack.
  ASSERT_NE(events.selected(), nullptr);
  EXPECT_EQ(events.selected()->object().name(), "Backdrop");
  game.click("RatePopupCanvas/Dialog/LaterButton");
  game.frames(1);
  EXPECT_EQ(events.selected(), nullptr) << "closed, the game takes presses again";
  // Opening and closing the popup must leave the run in progress as it was.
  EXPECT_TRUE(gc.runState().isPlaying);
}

// Taps at a control of the popup, as a finger would.
void tapAt(GameApp& game, const char* path) {
  eng::Object* o = game.world().find(path);
  // A failed check leaves this helper but not the calling test, which goes on without the tap.
  ASSERT_NE(o, nullptr) << path;
  const eng::ui::Rect r = eng::ui::screenRect(*o);
  auto& input = game.world().module<eng::Input>();
  // Screen rectangles and pointer positions count y from opposite edges, so the centre is flipped:
  // at a height of 1920, a control with y 400 and height 100 is tapped at 1920 - 450 = 1470.
  const float top = static_cast<float>(game.world().screen().height);
  input.pointerDown(r.x + r.width / 2, top - (r.y + r.height / 2));
  // A frame between down and up lets the press be handled before the release arrives.
  game.frames(1);
  input.pointerUp(r.x + r.width / 2, top - (r.y + r.height / 2));
  game.frames(1);
}

TEST(RateUsPrompt, AtTheSecondRunsStartItTakesNoEarlyTapAndTheRunWaitsUnderIt) {
  GameApp game;
  auto& gc = game.untilGameScene();
  core::gameSession(game.world()).showSquareCrossPromo = 2;  // the first run has been played
  game.click("PlayButton");
  ASSERT_TRUE(popupOf(game).showing());
  tapAt(game, "RatePopupCanvas/Dialog/DeclineButton");  // a tap meant for the stack
  // The popup has just appeared, so a tap on a button must neither close it nor store an answer.
  EXPECT_TRUE(popupOf(game).showing());
  EXPECT_FALSE(game.prefs().hasKey(keys::rateUs.name));
  // Long enough for the popup to start taking taps, and for the guillotine to have come in if the
  // run were not held back.
  game.frames(120);
  EXPECT_TRUE(gc.guillotine->hide) << "the run waits under the prompt: its guillotine has not come in";
  // The same tap at the same button as before, now accepted because the popup has been open for a
  // while.
  tapAt(game, "RatePopupCanvas/Dialog/DeclineButton");
  EXPECT_FALSE(popupOf(game).showing());
  EXPECT_EQ(keys::rateUs.read(game.prefs()), 0);
  game.frames(90);
  EXPECT_FALSE(gc.guillotine->hide) << "answered, the run starts";
}

// A link converts when it is a details link whose id is a well-formed package name. Underscores
// and digits pass; an empty id, an empty part between dots, a further parameter or other
// characters give an empty string, so no text from a malformed id ends up in a web address.
TEST(RateUsStorePage, OnlyStoreDetailsLinksWithAPackageNameHaveAWebPage) {
  struct Case {
    const char* link;
    const char* web;
  } cases[] = {
      {"market://details?id=com.talverin.game", kWebPage},
      {"market://details?id=a_b.c1", "https://play.google.com/store/apps/details?id=a_b.c1"},
      {"market://details?id=", ""},
      {"market://details?id=com..x", ""},
      {"market://details?id=com.x&y=1", ""},
      {"market://details?id=com.x\"; rm -rf ~", ""},
      {"market://search?q=x", ""},
      {"https://example.com", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(services::LocalRatePopup::webStorePage(c.link), c.web) << c.link;
}

}  // namespace
