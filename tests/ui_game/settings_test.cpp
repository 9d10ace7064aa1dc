// The settings panel: each toggle's label, icons, switch, saved key and
// effect, and the leaderboard button.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/saved_state.h"
#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "publisher/global_manager.h"
#include "run/run_tuning.h"
#include "services/local_game_services.h"
#include "services/recording_haptics.h"
#include "tests/support/game_fixture.h"
#include "ui/boards_account.h"
#include "ui/boards_settings_row.h"
#include "ui/leaderboard_screen.h"
#include "ui/settings_texts.h"
#include "ui/text_entry.h"
#include "ui/toggle_switch.h"
#include "ui/ui_settings.h"

namespace keys = core::keys;
namespace settings_texts = ui::settings_texts;
using publisher::GlobalManager;
using ui::BoardsAccount;
using ui::BoardsSettingsRow;
using ui::LeaderboardScreen;
using ui::UI_Settings;

namespace {

using test::GameApp;

// The cast is to a reference, so a game running with another haptics service throws std::bad_cast
// here instead of handing back a null.
services::RecordingHaptics& hapticsOf(GameApp& game) {
  return dynamic_cast<services::RecordingHaptics&>(*platform::services(game.world()).haptics);
}
services::LocalGameServices& gamesOf(GameApp& game) {
  return dynamic_cast<services::LocalGameServices&>(*platform::services(game.world()).gameServices);
}

// Every setting stored as on (or all off) before the game starts.
std::function<void(eng::World&)> allSettings(int value) {
  // The value is captured by copy because the returned function runs later, when the game is being
  // set up and this call is over. Three settings are written through their key objects, the other
  // two by plain key name.
  return [value](eng::World& w) {
    auto& p = w.prefs();
    keys::isBlood.write(p, value);
    keys::isHaptic.write(p, value);
    keys::isSound.write(p, value);
    p.setInt(keys::isHoldToGrab, value);
    p.setInt(keys::isScreenShake, value);
  };
}

// Leaves the game in its game scene with the panel open and one frame run. The returned reference
// belongs to the game, so it must not outlive it.
UI_Settings& openSettings(GameApp& game) {
  game.untilGameScene();
  game.click("SettingsButton");
  game.frames(1);
  auto* settings = game.gc().settingsUI->getComponent<UI_Settings>();
  // An ASSERT would not compile here, since it returns no value from a function that has to return
  // one; this just records the failure.
  EXPECT_NE(settings, nullptr);
  return *settings;
}

// What an icon shows for a setting's value. ByToggle: shown when on, but only
// once its toggle was pressed; redraws leave it as the scene built it (shown).
enum class Icon { WhenOn, WhenOff, ByToggle, Untouched };
// For ByToggle the answer holds after a press, or while the setting is on. With the setting off
// and the toggle not yet pressed the icon is still shown, although this returns false, so callers
// leave that case out.
bool expectedShown(Icon icon, bool on) {
  switch (icon) {
    case Icon::WhenOn:
    case Icon::ByToggle:
      return on;
    case Icon::WhenOff:
      return !on;
    // Leaves the switch for the final return: an icon that nobody redraws stays shown, whatever
    // the setting's value.
    case Icon::Untouched:
      break;
  }
  return true;
}

// One row drives the same checks for any toggle. The pointers to members pick the live flag, the
// row object and its label, so a new setting needs a new table row and no new test code.
struct Setting {
  const char* button;
  const char* key;
  settings_texts::OnOff label;
  Icon icon0, icon1;
  bool GlobalManager::*flag;
  eng::Ref<eng::Object> UI_Settings::*object;
  eng::Ref<eng::ui::Text> UI_Settings::*text;
};

// The two icons do not follow one pattern: blood shows icon 0 when on, hold to grab shows it when
// off, and haptic and screen shake leave it alone. Sound is the one ByToggle case. The button
// names are looked up under SettingsUI/Toggles.
const Setting kSettings[] = {
    {"HoldToGrabToggle", keys::isHoldToGrab, settings_texts::kHoldToGrab, Icon::WhenOff, Icon::WhenOn,
     &GlobalManager::isHoldToGrab, &UI_Settings::settings_holdToGrab, &UI_Settings::text_holdToGrab},
    {"HapticToggle", keys::isHaptic.name, settings_texts::kHaptic, Icon::Untouched, Icon::WhenOn,
     &GlobalManager::isHaptic, &UI_Settings::settings_haptic, &UI_Settings::text_haptic},
    {"BloodToggle", keys::isBlood.name, settings_texts::kBlood, Icon::WhenOn, Icon::WhenOff,
     &GlobalManager::isBlood, &UI_Settings::settings_blood, &UI_Settings::text_blood},
    {"ScreenShakeToggle", keys::isScreenShake, settings_texts::kScreenShake, Icon::Untouched, Icon::WhenOn,
     &GlobalManager::isScreenShake, &UI_Settings::settings_screenShake, &UI_Settings::text_screenShake},
    {"SoundToggle", keys::isSound.name, settings_texts::kSound, Icon::ByToggle, Icon::WhenOff,
     &GlobalManager::isSound, &UI_Settings::settings_sound, &UI_Settings::text_sound},
};

// Checks a row in one state: label, both icons, switch. The icons are found by position, as
// children 0 and 1, so reordering the row's children breaks this, while the switch is found by
// name.
void expectShows(const UI_Settings& settings, const Setting& s, bool on) {
  EXPECT_EQ((settings.*s.text)->text, on ? s.label.on : s.label.off) << s.button;
  const eng::Object& o = *(settings.*s.object);
  EXPECT_EQ(o.child(0)->activeSelf(), expectedShown(s.icon0, on)) << s.button << " icon 0, on " << on;
  EXPECT_EQ(o.child(1)->activeSelf(), expectedShown(s.icon1, on)) << s.button << " icon 1, on " << on;
  const eng::Object* onOff = o.findChild("Switch");
  // Stops this helper only; the calling test goes on after a missing switch.
  ASSERT_NE(onOff, nullptr) << s.button;
  EXPECT_EQ(onOff->getComponent<ui::ToggleSwitch>()->on(), on) << s.button << " switch";
}

// Starts with all settings on, where the icon built shown and the ByToggle rule agree, so the full
// check also holds before the first press. A fresh game for each setting keeps one row's presses
// out of the next.
TEST(SettingsToggles, EachSwitchesItsLabelIconsKeyAndTheLiveSetting) {
  for (const Setting& s : kSettings) {
    GameApp game("", allSettings(1));
    UI_Settings& settings = openSettings(game);
    GlobalManager* gm = GlobalManager::GetInstance(game.world());
    expectShows(settings, s, true);
    game.click(std::string("SettingsUI/Toggles/") + s.button);
    expectShows(settings, s, false);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(game.prefs().getInt(s.key, -1), 0) << s.button;
    // Reads the manager fetched before the press, so the flag has to change on that same object
    // and not just in the saved prefs.
    EXPECT_FALSE(gm->*s.flag) << s.button << ": the game sees it at once";
    game.click(std::string("SettingsUI/Toggles/") + s.button);
    expectShows(settings, s, true);
    EXPECT_EQ(game.prefs().getInt(s.key, -1), 1) << s.button;
    EXPECT_TRUE(gm->*s.flag) << s.button;
    // The others are untouched.
    for (const Setting& other : kSettings)
      if (&other != &s) {
        // The others started on, so a toggle wired to the wrong flag would show here as a false.
        EXPECT_TRUE(gm->*other.flag) << other.button << " after " << s.button;
      }
  }
}

// Checks drawing from saved values alone, with no toggle pressed, once with everything off and
// once with everything on.
TEST(SettingsToggles, TheStoredSettingsShowWhenThePanelOpens) {
  for (int value : {0, 1}) {
    GameApp game("", allSettings(value));
    UI_Settings& settings = openSettings(game);
    for (const Setting& s : kSettings) {
      EXPECT_EQ((settings.*s.text)->text, value ? s.label.on : s.label.off) << s.button;
      const eng::Object& o = *(settings.*s.object);
      EXPECT_EQ(o.findChild("Switch")->getComponent<ui::ToggleSwitch>()->on(), value == 1) << s.button;
      EXPECT_EQ(o.child(1)->activeSelf(), expectedShown(s.icon1, value == 1)) << s.button;
      // Icon 0 is checked where a redraw sets it. With sound stored as off, for example, its icon
      // 0 is still shown as built, while the ByToggle rule would expect it hidden.
      if (s.icon0 == Icon::WhenOn || s.icon0 == Icon::WhenOff) {
        EXPECT_EQ(o.child(0)->activeSelf(), expectedShown(s.icon0, value == 1)) << s.button;
      }
    }
  }
}

// Starts with sound off, the state in which the built icon and the value disagree: both icons show
// at once until the toggle has been pressed.
TEST(SettingsToggles, SoundIconZeroIsOnlyEverSetByItsToggle) {
  GameApp game("", allSettings(0));
  UI_Settings& settings = openSettings(game);
  const eng::Object& sound = *settings.settings_sound;
  EXPECT_TRUE(sound.child(0)->activeSelf()) << "as the scene built it";
  EXPECT_TRUE(sound.child(1)->activeSelf());
  game.click("SettingsUI/Toggles/SoundToggle");  // on
  // Two presses bring the setting back to off, yet icon 0 is now hidden. The difference from the
  // start comes from the pressing, not from the value.
  game.click("SettingsUI/Toggles/SoundToggle");  // off again
  EXPECT_FALSE(sound.child(0)->activeSelf());
  EXPECT_TRUE(sound.child(1)->activeSelf());
  game.click("SettingsUI/BackButton");
  game.click("SettingsButton");
  EXPECT_FALSE(sound.child(0)->activeSelf()) << "reopening leaves icon 0 as the toggle left it";
  EXPECT_TRUE(sound.child(1)->activeSelf());
}

TEST(SettingsToggles, VibrationsOffGiveNoSuccessPatternAndOnGiveExactlyOne) {
  GameApp game("", allSettings(1));
  openSettings(game);
  auto& haptics = hapticsOf(game);
  // Drops the calls made while the game started and the panel opened, so that the lists below hold
  // the presses alone.
  haptics.clear();
  game.click("SettingsUI/Toggles/HapticToggle");
  // Switching off still ticks once, so the tick has to come before the service is disabled. The
  // other way round the list would be empty.
  EXPECT_EQ(haptics.calls(), std::vector<std::string>{"selection"}) << "only the tick before switching off";
  EXPECT_FALSE(haptics.enabled);
  game.click("SettingsUI/Toggles/BloodToggle");
  EXPECT_EQ(haptics.calls().size(), 1u) << "nothing vibrates while off";
  haptics.clear();
  game.click("SettingsUI/Toggles/HapticToggle");
  // The whole list is compared, so a selection tick next to the success pattern would fail too.
  // The pattern can be recorded only once the service is enabled again.
  EXPECT_EQ(haptics.calls(), std::vector<std::string>{"notification:success"});
  EXPECT_TRUE(haptics.enabled);
}

TEST(SettingsToggles, OpeningThePanelTicks) {
  GameApp game("", allSettings(1));
  game.untilGameScene();
  auto& haptics = hapticsOf(game);
  haptics.clear();
  game.click("SettingsButton");
  // Further frames with the panel open must not add ticks: the count stays 1 for one opening.
  game.frames(2);
  EXPECT_EQ(haptics.count("selection"), 1);
  game.click("SettingsUI/BackButton");
  // Cleared after going back, so that whatever the back button gave is not counted for the second
  // opening.
  haptics.clear();
  game.click("SettingsButton");
  EXPECT_EQ(haptics.count("selection"), 1) << "every time it opens";
}

// The pause is checked on the audio module of the world, not on single sounds, and follows
// directly after each press.
TEST(SettingsToggles, SoundOffPausesAllGameAudioAndOnResumesIt) {
  GameApp game("", allSettings(1));
  openSettings(game);
  auto& audio = game.world().module<eng::Audio>();
  EXPECT_FALSE(audio.paused());
  game.click("SettingsUI/Toggles/SoundToggle");
  EXPECT_TRUE(audio.paused());
  game.click("SettingsUI/Toggles/SoundToggle");
  EXPECT_FALSE(audio.paused());
}

// The panel normally applies the setting when its toggle is pressed. Here it stays closed, so the
// pause has to come from the game's own start.
TEST(SettingsToggles, SavedSoundOffIsSilentFromTheStartWithoutOpeningThePanel) {
  GameApp game("", allSettings(0));
  game.untilGameScene();
  game.frames(2);
  EXPECT_TRUE(game.world().module<eng::Audio>().paused());
}

TEST(SettingsToggles, ScreenShakeSwitchesTheShakeHelper) {
  GameApp game("", allSettings(1));
  openSettings(game);
  // The reference is kept across both presses, so the toggle has to change this helper in place.
  auto& helper = *platform::services(game.world()).cameraShake;
  EXPECT_TRUE(helper.enabled);
  game.click("SettingsUI/Toggles/ScreenShakeToggle");
  EXPECT_FALSE(helper.enabled);
  game.click("SettingsUI/Toggles/ScreenShakeToggle");
  EXPECT_TRUE(helper.enabled);
}

// Starts with hold to grab off and turns it on before the run begins. The run then has to read the
// new value within the same game, not one remembered from start-up.
TEST(SettingsToggles, TheControlSchemeHoldsFromTheNextRunWithoutARestart) {
  GameApp game("", allSettings(0));
  openSettings(game);
  game.click("SettingsUI/Toggles/HoldToGrabToggle");
  game.click("SettingsUI/BackButton");
  game.click("PlayButton");
  EXPECT_TRUE(game.gc().isHoldToGrab());
}

// The sign-in service is set twice: first for the attempt at start-up, then for the attempt the
// button makes. That is how a player can be signed out and still have a sign-in that works.
TEST(SettingsLeaderboard, OpensTheBoardSignedInOrAfterASignInAttempt) {
  struct Case {
    const char* name;
    bool signedInBefore;
    bool signInWorks;
  } cases[] = {{"signed in", true, true},
               {"signed out, sign-in works", false, true},
               {"signed out, sign-in fails", false, false}};
  for (const Case& c : cases) {
    GameApp game("", [&](eng::World& w) {
      // The start-up sign-in decides whether the player is signed in.
      dynamic_cast<services::LocalGameServices&>(*platform::services(w).gameServices)
          .setSignInWorks(c.signedInBefore);
    });
    openSettings(game);
    auto& games = gamesOf(game);
    ASSERT_EQ(games.isSignedIn(), c.signedInBefore) << c.name;
    games.setSignInWorks(c.signInWorks);
    auto& haptics = hapticsOf(game);
    haptics.clear();
    // Later checks compare with this count, so boards shown earlier do not matter.
    const int shown = games.leaderboardShownCount();
    eng::ui::Button* button = eng::ui::findButton(game.world(), "SettingsUI/Toggles/LeaderboardButton");
    ASSERT_NE(button, nullptr);
    // Pressed directly on the event system, with no frame run by the test before the next checks.
    // They look at the moment between the press and the end of the sign-in.
    ASSERT_TRUE(game.world().module<eng::ui::EventSystem>().click(*button));
    EXPECT_EQ(haptics.count("selection"), 1) << c.name;
    if (c.signedInBefore) {
      EXPECT_FALSE(games.hasPendingSignIn()) << c.name;
      EXPECT_EQ(games.leaderboardShownCount(), shown + 1) << c.name;
    } else {
      EXPECT_TRUE(games.hasPendingSignIn()) << c.name << ": a sign-in starts";
      EXPECT_EQ(games.leaderboardShownCount(), shown) << c.name << ": the board waits for the attempt";
    }
    game.frames(1);
    // The board opens in all three cases, also after a failed attempt; a failure just leaves the
    // player signed out. The next frame is what finishes the attempt.
    EXPECT_EQ(games.leaderboardShownCount(), shown + 1) << c.name;
    EXPECT_EQ(games.lastBoardShown(), "") << "all boards";
    // For the three cases this gives true, true and false: a player who was signed in stays so,
    // otherwise the attempt decides.
    EXPECT_EQ(games.isSignedIn(), c.signedInBefore || c.signInWorks) << c.name;
  }
}

// The game's own board screen without a boards server: the player's best on the board of each
// tab, a notice while signed out, no span tabs, and its close button.
TEST(SettingsLeaderboard, TheScreenShowsThePlayersBestOnEachBoardAndCloses) {
  for (const bool signedIn : {true, false}) {
    GameApp game("", [&](eng::World& w) {
      dynamic_cast<services::LocalGameServices&>(*platform::services(w).gameServices)
          .setSignInWorks(signedIn);
    });
    openSettings(game);
    auto& games = gamesOf(game);
    // Signed out, no score is reported, so the same screen can be checked with and without an
    // entry.
    if (signedIn) games.reportScore(run::tuning::kScoreBoard, 12345);
    eng::Object* holder = game.world().find("Canvas/LeaderboardScreen");
    ASSERT_NE(holder, nullptr);
    auto* screen = holder->getComponent<LeaderboardScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isOpen());
    auto* boardsRow = game.gc().settingsUI->getComponent<BoardsSettingsRow>();
    // Checks the component and its row object together, since the next line uses both.
    ASSERT_TRUE(boardsRow && boardsRow->row);
    EXPECT_FALSE(boardsRow->row->activeSelf()) << "no boards row without a server";
    game.click("SettingsUI/Toggles/LeaderboardButton");
    game.frames(1);
    ASSERT_TRUE(screen->isOpen()) << "signed in " << signedIn;
    EXPECT_FALSE(game.gc().settingsUI->activeSelf()) << "no tap reaches the settings under the boards";
    // Without a server the device's best shows large, instead of the server's rows.
    ASSERT_TRUE(screen->localBest && screen->localBest->activeSelf());
    EXPECT_FALSE(screen->rows[0].object->activeSelf());
    // Joins caption and value so that one comparison covers both, and reads them afresh at each
    // call, after a tab has changed them.
    const auto best = [&] { return screen->localBestCaption->text + " " + screen->localBestValue->text; };
    EXPECT_EQ(best(), "YOUR BEST ROUND -") << "the round board first: nothing there";
    EXPECT_NE(screen->localBestHint->text.find(LeaderboardScreen::kNoEntry), std::string::npos);
    game.click("Canvas/LeaderboardScreen/Boards/Panel/BestScore");
    // The score goes in as 12345 and is shown with a thousands separator; with no entry a dash
    // takes its place.
    EXPECT_EQ(best(), signedIn ? "YOUR BEST SCORE 12,345" : "YOUR BEST SCORE -");
    // The hint fills the gap left by a missing entry, so it is empty exactly when the player has a
    // score on this tab.
    EXPECT_EQ(screen->localBestHint->text.empty(), signedIn);
    ASSERT_TRUE(screen->status);
    // The notice follows the sign-in and not the entries: it was already due on the round tab.
    EXPECT_EQ(screen->status->object().activeSelf(), !signedIn);
    for (const auto& span : screen->spans)
      EXPECT_FALSE(span.tab->object().activeSelf()) << "no spans without a server";
    EXPECT_FALSE(screen->privacy->activeSelf());
    game.click("Canvas/LeaderboardScreen/Boards/Panel/CloseButton");
    game.frames(1);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_TRUE(game.gc().settingsUI->activeSelf()) << "the settings come back";
  }
}

// Boards a test answers by hand.
struct FakeBoards : platform::PublicBoards {
  // One load request with its callback. Keeping the callback lets a test answer late, out of order
  // or not at all, which an immediate answer could not show.
  struct Asked {
    std::string board;
    platform::BoardSpan span;
    std::function<void(platform::PublicBoard)> done;
  };
  // In the order of asking, so asked.back() is the newest request and a lower index is one the
  // player may have left behind.
  std::vector<Asked> asked;
  // Unset means that the player has not chosen yet, which the screen treats differently from a
  // choice of false.
  std::optional<bool> isPublic;
  std::vector<bool> choices;
  std::string refusal;
  void load(std::string_view board, platform::BoardSpan span,
            std::function<void(platform::PublicBoard)> done) override {
    // The board name is copied into a string because the view may point at text that is gone by
    // the time the test looks.
    asked.push_back({std::string(board), span, std::move(done)});
  }
  std::optional<bool> appearsPublicly() const override { return isPublic; }
  // Answers at once with success, so a test sees the new choice without a step of its own. The
  // choice is stored before the callback, which may read it back.
  void setAppearsPublicly(bool on, std::function<void(bool)> done) override {
    choices.push_back(on);
    isPublic = on;
    done(true);
  }
  std::string pseudonym() const override { return "Brisk Otter 42"; }
  int deletions = 0;
  // Counts the calls, so that a test can tell a tap that merely asks from one that deletes.
  void deleteMyData(std::function<void(bool, std::string)> done) override {
    ++deletions;
    done(true, "Your data was deleted from the boards.");
  }
  std::string lastRefusal() const override { return refusal; }
  std::vector<std::string> names;
  std::function<void(bool, std::string)> renamed;  // the latest change of name, answered by the test
  void setPseudonym(std::string name, std::function<void(bool, std::string)> done) override {
    names.push_back(std::move(name));
    renamed = std::move(done);
  }
  std::string notes;
  std::string notice() const override { return notes; }
  // A missing code means that none could be given; the string then says why.
  std::function<void(std::optional<std::string>, std::string)> offered;  // answered by the test
  void offerTransfer(std::function<void(std::optional<std::string>, std::string)> done) override {
    offered = std::move(done);
  }
  std::vector<std::string> claims;
  std::function<void(bool, std::string)> claimed;
  void claimTransfer(std::string code, std::function<void(bool, std::string)> done) override {
    claims.push_back(std::move(code));
    claimed = std::move(done);
  }
};

// Values fall as ranks rise: rank n has 1000 - n. With 23 entries and mine at 14, the top holds P1
// to P23 and marks P14 with 986, and the group around the player holds P13 with 987 and the player
// with 986. There the player is called plain P, which tells that row from P14 in the top list.
platform::PublicBoard onlineBoard(int entries, int mine) {
  platform::PublicBoard b;
  b.online = true;
  for (int i = 1; i <= entries; ++i) b.top.push_back({i, "P" + std::to_string(i), 1000 - i, i == mine});
  b.around = {{mine - 1, "P" + std::to_string(mine - 1), 1001 - mine, false}, {mine, "P", 1000 - mine, true}};
  b.myRank = mine;
  b.myValue = 1000 - mine;
  return b;
}

// With a boards server: a tab asks for its board and span, the top shows a page at a time, the
// player is marked among those around them, an answer for a tab left behind is dropped, the
// server away shows the device's best, and the choice to appear is asked and kept.
TEST(SettingsLeaderboard, WithAServerTheTabsShowTheSharedBoards) {
  auto boards = std::make_shared<FakeBoards>();
  // Set before the game starts, so the game sees a boards server from the beginning. The test
  // keeps its own shared pointer to inspect the requests and answer them.
  GameApp game("", [&](eng::World& w) { platform::services(w).publicBoards = boards; });
  openSettings(game);
  // Stays unseen while the server answers; it is the device's best that shows once the server is
  // away.
  gamesOf(game).reportScore(run::tuning::kScoreBoard, 777);
  auto* screen = game.world().find("Canvas/LeaderboardScreen")->getComponent<LeaderboardScreen>();
  game.click("SettingsUI/Toggles/LeaderboardButton");
  game.frames(1);
  ASSERT_EQ(boards->asked.size(), 1u);
  EXPECT_EQ(boards->asked[0].board, "round");
  EXPECT_EQ(screen->status->text, LeaderboardScreen::kLoading);
  EXPECT_EQ(screen->privacyText->text, LeaderboardScreen::kAskPublic) << "asked before the player chose";
  for (const auto& span : screen->spans) EXPECT_TRUE(span.tab->object().activeSelf());

  const std::string panel = "Canvas/LeaderboardScreen/Boards/Panel/";
  game.click(panel + "BestScore");
  game.click(panel + "Today");
  // Three requests: the round board on opening, one for the score tab and one for today. A change
  // of span asks again just as a change of board does.
  ASSERT_EQ(boards->asked.size(), 3u);
  EXPECT_EQ(boards->asked[2].board, "score");
  EXPECT_EQ(boards->asked[2].span, platform::BoardSpan::Day);
  // Answered after the player has moved on twice. Drawn by mistake, it would replace the loading
  // text with the player's rank on another board.
  boards->asked[0].done(onlineBoard(3, 1));  // the round board, no longer shown
  EXPECT_EQ(screen->status->text, LeaderboardScreen::kLoading) << "a late answer for another tab is dropped";
  boards->asked[2].done(onlineBoard(23, 14));
  EXPECT_EQ(screen->status->text, "You are #14");
  EXPECT_EQ(screen->rows[0].name->text, "P1");
  EXPECT_TRUE(screen->pager->activeSelf());
  EXPECT_EQ(screen->pageText->text, "1-10");
  game.click(panel + "Pager/NextPage");
  // Ten rows to a page, so the second page starts at rank 11 and its fourth row is rank 14, the
  // player's own.
  EXPECT_EQ(screen->rows[3].name->text, "P14");
  // The row above, rank 13, serves as the plain colour to compare with.
  EXPECT_FALSE(screen->rows[3].name->color == screen->rows[2].name->color) << "the player's row stands out";
  game.click(panel + "Pager/NextPage");
  EXPECT_EQ(screen->pageText->text, "21-23");
  // The last page fills three rows with ranks 21 to 23; the fourth must be hidden, or it would
  // still show P14 from the page before.
  EXPECT_FALSE(screen->rows[3].object->activeSelf());
  game.click(panel + "Pager/NextPage");
  EXPECT_EQ(screen->pageText->text, "21-23") << "no page past the last";
  EXPECT_TRUE(screen->aroundGroup->activeSelf());
  EXPECT_EQ(screen->around[1].name->text, "P");
  // The answer has two players around, so the third row has nothing to show.
  EXPECT_FALSE(screen->around[2].object->activeSelf());

  game.click(panel + "ThisWeek");
  // Set before the answer arrives, since the status line is written then. The refusal takes the
  // place of the rank, which would have been #2.
  boards->refusal = "This run was sent too late to count.";
  boards->asked.back().done(onlineBoard(2, 2));
  EXPECT_EQ(screen->status->text, "Your last run was not counted: This run was sent too late to count.");

  game.click(panel + "AllTime");
  boards->asked.back().done(platform::PublicBoard{});  // the server away
  // The refusal is still set at this point, yet the offline text wins over it.
  EXPECT_EQ(screen->status->text, LeaderboardScreen::kOffline);
  EXPECT_TRUE(screen->localBest->activeSelf()) << "the device's best in large type";
  EXPECT_EQ(screen->localBestValue->text, "777");
  EXPECT_FALSE(screen->rows[0].object->activeSelf());
  EXPECT_FALSE(screen->aroundGroup->activeSelf());

  game.click(panel + "Privacy/ShowMe");
  // Compares the whole list, so one press must send one choice.
  EXPECT_EQ(boards->choices, std::vector<bool>{true});
  EXPECT_EQ(screen->privacyText->text, "You appear as Brisk Otter 42");
  game.click(panel + "Privacy/HideMe");
  EXPECT_EQ(screen->privacyText->text, "Your name stays off the public boards");

  game.click(panel + "Today");
  // Answers the newest request. The offline view has to be undone completely: the large local best
  // goes and the rows return.
  boards->asked.back().done(onlineBoard(2, 2));  // the server back
  EXPECT_FALSE(screen->localBest->activeSelf()) << "the shared board, not the device's best over it";
  EXPECT_TRUE(screen->rows[0].object->activeSelf());
}

// The settings' boards row: the public choice and a deletion that asks for a second tap.
TEST(SettingsBoardsRow, TogglesThePublicChoiceAndDeletesOnTheSecondTap) {
  auto boards = std::make_shared<FakeBoards>();
  GameApp game("", [&](eng::World& w) { platform::services(w).publicBoards = boards; });
  openSettings(game);
  auto* row = game.gc().settingsUI->getComponent<BoardsSettingsRow>();
  ASSERT_TRUE(row && row->row);
  ASSERT_TRUE(row->row->activeSelf());
  // The choice is still unset here and the label reads off, where the leaderboard screen asks a
  // question instead.
  EXPECT_EQ(row->publicLabel->text, "Public boards: off");
  game.click("SettingsUI/BoardsRow/PublicBoards");
  EXPECT_EQ(boards->choices, std::vector<bool>{true});
  EXPECT_EQ(row->publicLabel->text, "Public boards: on");
  game.click("SettingsUI/BoardsRow/DeleteMyData");
  EXPECT_EQ(boards->deletions, 0) << "the first tap only asks";
  // The label is the question itself: it changes on the first tap and goes back to its first text
  // once the deletion is done.
  EXPECT_EQ(row->deleteLabel->text, BoardsSettingsRow::kConfirm);
  game.click("SettingsUI/BoardsRow/DeleteMyData");
  EXPECT_EQ(boards->deletions, 1);
  EXPECT_EQ(row->deleteLabel->text, BoardsSettingsRow::kDelete);
  // The text comes from the boards' answer, so the row has to pass it on as given.
  EXPECT_EQ(row->message->text, "Your data was deleted from the boards.");
}

// The player's name, typed on the game's keyboard from the leaderboard screen and from the
// settings: the screen under it hidden while it shows, letters upper case at a word's start, a
// name the boards refuse kept on the keyboard with the rule, a good one sent and its outcome told.
TEST(NameEntry, TypedOnTheKeyboardFromTheBoardsAndTheSettings) {
  auto boards = std::make_shared<FakeBoards>();
  GameApp game("", [&](eng::World& w) { platform::services(w).publicBoards = boards; });
  openSettings(game);
  auto* screen = game.world().find("Canvas/LeaderboardScreen")->getComponent<LeaderboardScreen>();
  auto* entry = game.world().findComponent<ui::TextEntry>();
  ASSERT_TRUE(screen && entry);
  game.click("SettingsUI/Toggles/LeaderboardButton");
  game.frames(1);
  game.click("Canvas/LeaderboardScreen/Boards/Panel/Privacy/ChangeName");
  ASSERT_TRUE(entry->isOpen());
  EXPECT_FALSE(screen->isOpen()) << "the boards hide under the keyboard";
  EXPECT_EQ(entry->field->text, "|") << "a new name, typed from nothing";
  // Presses the on-screen keys one after another by name, so upper and lower case come from the
  // keyboard's own rules and not from the names in the list.
  const auto type = [&](const std::vector<std::string>& keys) {
    for (const auto& k : keys) game.click("Key" + k);
  };
  type({"N", "E", "W"});
  // Leaves the two letters Ne, which is too short to save. The keyboard stays open and keeps them,
  // and the next key adds to them to make Ned.
  game.click("KeyBackspace");
  game.click("SaveButton");
  EXPECT_TRUE(entry->isOpen()) << "two letters are not a name";
  EXPECT_EQ(entry->hint->text, platform::kPseudonymRule);
  EXPECT_TRUE(boards->names.empty());
  // After the space a capital would come by itself, so SHIFT turns the Q into a small q. The dash
  // starts no new word, which keeps the x small. Ned, the space and q_7- make 8 characters, and
  // the 8 x's fill the 16.
  type({"D", "Space", "Shift", "Q", "Underscore", "7", "Dash", "X", "X", "X", "X", "X", "X", "X", "X"});
  EXPECT_EQ(entry->typed(), "Ned q_7-xxxxxxxx")
      << "upper case at a word's start, SHIFT turns one, 16 at most";
  EXPECT_EQ(entry->field->text, "Ned q_7-xxxxxxxx") << "no caret once full";
  game.click("SaveButton");
  EXPECT_FALSE(entry->isOpen());
  EXPECT_TRUE(screen->isOpen()) << "the boards come back";
  // Stops the test when no name was sent. The callback would then be an empty std::function, and
  // calling it throws.
  ASSERT_EQ(boards->names, std::vector<std::string>{"Ned q_7-xxxxxxxx"});
  boards->renamed(false, platform::kBoardsAway);
  // The outcome of the name comes first and the board's answer second. The message must outlast
  // that redraw, and it is shown in place of the offline text.
  boards->asked.back().done(platform::PublicBoard{});
  EXPECT_EQ(screen->status->text, std::string("Your name was not changed: ") + platform::kBoardsAway);

  game.click("Canvas/LeaderboardScreen/Boards/Panel/CloseButton");
  game.frames(1);
  auto* account = game.world().findComponent<BoardsAccount>();
  ASSERT_TRUE(account);
  // From here the same keyboard is used from the account card, so it has to return to whichever
  // screen opened it.
  game.click("SettingsUI/BoardsRow/Account");
  ASSERT_TRUE(account->isOpen());
  EXPECT_FALSE(game.gc().settingsUI->activeSelf()) << "the settings hide under the account";
  EXPECT_EQ(account->name->text, "Brisk Otter 42");
  const std::string card = "Canvas/LeaderboardScreen/Account/Card/Panel/";
  game.click(card + "ChangeName");
  ASSERT_TRUE(entry->isOpen());
  EXPECT_FALSE(account->isOpen()) << "the account hides under the keyboard";
  game.click("CancelButton");
  EXPECT_TRUE(account->isOpen());
  // Still the one name sent from the leaderboard screen.
  EXPECT_EQ(boards->names.size(), 1u) << "nothing sent on cancel";
  game.click(card + "ChangeName");
  type({"B", "O", "B"});
  game.click("SaveButton");
  ASSERT_EQ(boards->names.size(), 2u);
  // Exactly Bob, so the field was empty again: neither the first name nor anything else was
  // carried over into this entry.
  EXPECT_EQ(boards->names[1], "Bob");
  // The account shows the answer's own words, for a success as for a failure.
  boards->renamed(true, "You appear as Bob.");
  EXPECT_EQ(account->message->text, "You appear as Bob.");
  game.click(card + "CloseButton");
  EXPECT_TRUE(game.gc().settingsUI->activeSelf()) << "the settings come back";
}

// Taking the player to another device: the code shown on one, typed on the other's keyboard (a
// code of other letters kept there with the rule), and how each went in words.
TEST(BoardsAccount, ShowsACodeAndTakesOneTypedOnTheKeyboard) {
  auto boards = std::make_shared<FakeBoards>();
  GameApp game("", [&](eng::World& w) { platform::services(w).publicBoards = boards; });
  openSettings(game);
  auto* account = game.world().findComponent<BoardsAccount>();
  auto* entry = game.world().findComponent<ui::TextEntry>();
  game.click("SettingsUI/BoardsRow/Account");
  const std::string card = "Canvas/LeaderboardScreen/Account/Card/Panel/";
  game.click(card + "ShowCode");
  // Makes sure the press reached the boards before the stored callback is called.
  ASSERT_TRUE(boards->offered);
  boards->offered(std::string("ABCD-EFGH-JKMN"), "Type this code on your other device within 15 minutes.");
  EXPECT_EQ(account->code->text, "ABCD-EFGH-JKMN");
  game.click(card + "ShowCode");
  // The second request fails while the first code is still on the card. The old code has to be
  // cleared and the reason shown, or the player would go on typing a code that was not offered
  // this time.
  boards->offered(std::nullopt, platform::kBoardsAway);
  EXPECT_EQ(account->code->text, "");
  EXPECT_EQ(account->message->text, platform::kBoardsAway);

  game.click(card + "UseCode");
  ASSERT_TRUE(entry->isOpen());
  EXPECT_EQ(entry->title->text, BoardsAccount::kCodeTitle);
  // Eleven letters and a dash. The dash does not count towards the length, so the code is one
  // letter short.
  for (const char* k : {"A", "B", "C", "D", "Dash", "E", "F", "G", "H", "J", "K", "M"})
    game.click(std::string("Key") + k);
  game.click("SaveButton");
  EXPECT_EQ(entry->hint->text, platform::kTransferCodeRule) << "eleven letters are not a code";
  EXPECT_TRUE(boards->claims.empty());
  // The refused text is kept, so one more letter completes the twelve.
  game.click("KeyN");
  game.click("SaveButton");
  EXPECT_FALSE(entry->isOpen());
  // Sent just as typed: a capital first, small letters after it, and one dash where the code shown
  // on a device has two. The keyboard's case rules are those used for names.
  ASSERT_EQ(boards->claims, std::vector<std::string>{"Abcd-efghjkmn"}) << "either case does for a code";
  boards->claimed(true, "Welcome back, Brisk Otter 42: your progress comes back as the game starts again.");
  // A successful claim leaves the account open, so that the player can read the message.
  EXPECT_TRUE(account->isOpen());
  EXPECT_NE(account->message->text.find("Welcome back"), std::string::npos);
}

}  // namespace
