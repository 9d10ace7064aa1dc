// The main menu's refresh: best round, money, badges and what shows with it.
#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"
#include "ui/rate_us_prompt.h"
#include "ui/ui_main_menu.h"

namespace keys = core::keys;
using ui::UI_MainMenu;

namespace {

using test::GameApp;

// Checks what the main menu shows for given stored values and how it changes as the player leaves
// it and comes back. Each test starts a whole game, some with preferences written beforehand, and
// fetches the menu component through the game controller. From there it clicks buttons or changes
// the wallet and reads the texts, badges and panels. The last test moves on to the settings and
// the rate popup and checks that their buttons are bound to an operation too.
UI_MainMenu& menuOf(run::GameController& gc) {
  auto* menu = gc.menuUI->getComponent<UI_MainMenu>();
  EXPECT_NE(menu, nullptr);
  return *menu;
}

TEST(MenuScreen, AFreshInstallShowsRoundOneAndNoTrophyBadge) {
  GameApp game;
  auto& gc = game.untilGameScene();
  UI_MainMenu& menu = menuOf(gc);
  EXPECT_EQ(menu.main_bestRoundText->text, "round 1");
  EXPECT_EQ(menu.main_moneyText->text, "$0");
  EXPECT_FALSE(menu.trophies_tag->activeSelf());
  // The first launch marks the shop new (the controller stores it), so its badge shows.
  EXPECT_EQ(keys::newShop.read(game.prefs()), 1);
  EXPECT_TRUE(menu.shop_tag->activeSelf());
}

TEST(MenuScreen, ShowsTheStoredBestRoundMoneyAndBadges) {
  // The badge values are stored numbers rather than flags, so the third case can use 2 to show
  // that not just any non-zero value lights a badge.
  struct Case {
    int bestRound, money, newShop, newTrophy;
    const char* roundText;
    const char* moneyText;
  } cases[] = {
      {7, 1234, 0, 1, "round 7", "$1,234"},
      {42, 1000000, 1, 0, "round 42", "$1,000,000"},
      {3, 0, 2, 0, "round 3", "$0"},  // a badge needs exactly 1
  };
  for (const Case& c : cases) {
    GameApp game("", [&](eng::World& w) {
      // The first launch marks the shop as new, which would replace the newShop value of the case,
      // so it is recorded as already past.
      keys::firstLaunch.write(w.prefs(), 0);
      keys::bestRoundInMenu.write(w.prefs(), c.bestRound);
      keys::currentMoney.write(w.prefs(), c.money);
      keys::newShop.write(w.prefs(), c.newShop);
      keys::newTrophy.write(w.prefs(), c.newTrophy);
    });
    auto& gc = game.untilGameScene();
    UI_MainMenu& menu = menuOf(gc);
    EXPECT_EQ(menu.main_bestRoundText->text, c.roundText);
    // Amounts are grouped by thousands, so 1000000 reads $1,000,000.
    EXPECT_EQ(menu.main_moneyText->text, c.moneyText);
    EXPECT_EQ(menu.shop_tag->activeSelf(), c.newShop == 1) << c.roundText;
    EXPECT_EQ(menu.trophies_tag->activeSelf(), c.newTrophy == 1) << c.roundText;
  }
}

TEST(MenuScreen, EachReturnRefreshesAndTheBadgeOfAVisitedScreenIsGone) {
  GameApp game("", [](eng::World& w) {
    keys::firstLaunch.write(w.prefs(), 0);
    keys::newTrophy.write(w.prefs(), 1);
  });
  auto& gc = game.untilGameScene();
  UI_MainMenu& menu = menuOf(gc);
  ASSERT_TRUE(menu.trophies_tag->activeSelf());
  game.click("TrophiesButton");
  // Written while the menu is hidden, so the new text below can come just from the refresh on
  // return.
  keys::bestRoundInMenu.write(game.prefs(), 5);  // as a game over would have stored it
  gc.TrophiesToMenu();
  game.frames(1);
  // The badge was lit before the visit, so opening the trophies screen must have cleared its mark.
  EXPECT_FALSE(menu.trophies_tag->activeSelf());
  EXPECT_EQ(menu.main_bestRoundText->text, "round 5");
}

TEST(MenuScreen, TheMoneyTextFollowsTheBalanceWhileShown) {
  GameApp game;
  auto& gc = game.untilGameScene();
  UI_MainMenu& menu = menuOf(gc);
  gc.wallet().setBalance(2500);  // a daily reward or a cheat paid over the menu
  // No frame runs between the change and this check: the text must follow the balance at once.
  EXPECT_EQ(menu.main_moneyText->text, "$2,500");
  game.click("SettingsButton");
  // A change while the menu is hidden leaves the old text in place until the menu shows again and
  // reads the balance anew.
  gc.wallet().setBalance(99);
  EXPECT_EQ(menu.main_moneyText->text, "$2,500") << "hidden, it does not follow";
  game.click("SettingsUI/BackButton");
  EXPECT_EQ(menu.main_moneyText->text, "$99");
}

TEST(MenuScreen, ShowingHidesTheOtherPanelsAndLeavingHidesTheDecorations) {
  GameApp game;
  auto& gc = game.untilGameScene();
  UI_MainMenu& menu = menuOf(gc);
  ASSERT_TRUE(menu.main_overlay);
  ASSERT_TRUE(menu.main_background);
  // These references are followed further down, so the test stops here if one is not set.
  ASSERT_TRUE(menu.game_panel && menu.shop_panel && menu.gameOver_panel && menu.trophies_panel);
  game.click("SettingsButton");
  EXPECT_FALSE(menu.main_overlay->activeSelf());
  // This decoration may be absent from the scene, so it is checked where it exists.
  if (menu.main_showOff) {
    EXPECT_FALSE(menu.main_showOff->activeSelf());
  }
  // Panels left open by some other path are closed when the menu shows.
  menu.gameOver_panel->setActive(true);
  // Opened directly, past the controller, so that closing them is left to the menu's own refresh.
  menu.shop_panel->setActive(true);
  game.click("SettingsUI/BackButton");
  EXPECT_TRUE(gc.menuUI->activeSelf());
  EXPECT_TRUE(menu.main_overlay->activeSelf());
  EXPECT_TRUE(menu.main_background->activeSelf());
  if (menu.main_showOff) {
    EXPECT_TRUE(menu.main_showOff->activeSelf());
  }
  // The list holds addresses of the menu's references, hence the double step to reach each panel.
  for (auto* panel : {&menu.game_panel, &menu.shop_panel, &menu.gameOver_panel, &menu.trophies_panel})
    EXPECT_FALSE((*panel)->activeSelf());
}

TEST(MenuScreen, LeavingAfterTheDecorationsAreGoneIsHarmless) {
  GameApp game;
  auto& gc = game.untilGameScene();
  UI_MainMenu& menu = menuOf(gc);
  game.world().destroy(*menu.main_overlay);
  // The reference is seen to be empty once a frame has passed after the destroy call.
  game.frames(1);
  EXPECT_FALSE(menu.main_overlay);
  // Leaving normally hides the overlay, so this click takes the menu through its hiding step with
  // that object gone.
  game.click("SettingsButton");
  EXPECT_FALSE(gc.menuUI->activeSelf());
  gc.Restart();  // the scene unloads with the menu shown or not
  game.frames(3);
  // A controller must be found again after the restart, which shows that the game came through the
  // unload.
  EXPECT_NE(run::findGameController(game.world()), nullptr);
}

TEST(MenuScreen, EveryControlOfTheMenuTheSettingsAndTheRatePopupIsBound) {
  GameApp game;
  auto& gc = game.untilGameScene();
  auto unbound = [&](const char* screen) {
    std::vector<eng::ui::Button*> buttons;
    eng::ui::clickableButtons(game.world(), buttons);
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(buttons.empty()) << screen;
    // The object's path goes into the message, as a button's name alone may not say which screen
    // it sits on.
    for (auto* b : buttons) EXPECT_FALSE(b->operationName.empty()) << screen << ": " << b->object().path();
  };
  unbound("menu");
  game.click("SettingsButton");
  unbound("settings");
  game.click("SettingsUI/BackButton");
  // The prompt is added to the controller's object and opened by hand, without playing up to the
  // run that would ask.
  gc.object().addComponent<ui::RateUsPrompt>().OnRatePopUp();
  game.frames(1);
  unbound("rate popup");
}

}  // namespace
