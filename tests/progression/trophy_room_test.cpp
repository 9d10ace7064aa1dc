// The trophy room: tiles with their hats in colour or locked, the defeated
// count, selection and the spin button's rule, the boss draw, the trophy
// wheel's price and prizes, and the screenshot handed to the share sheet.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "content/bosses.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "progression/progress_controller.h"
#include "run/reward_wheels.h"
#include "services/share_sheet_recorder.h"
#include "tests/progression/wheel_flow_fixture.h"
#include "tests/support/temp_dir.h"
#include "ui/toast.h"

namespace keys = core::keys;
using progression::TrophiesController;

namespace {

// Runs the trophy room inside the full game. Defeated bosses and won skins are stored before the
// scene starts, the room is opened by its button, and the tests then pick tiles, buy spins or
// share, and read what is shown, stored and left in the wallet. A tile's index, its boss's id and
// the number in the stored keys are the same. A tile's children are found by position: the hat's
// holder, the plinth and the selection frame. Whether a spin is offered depends on both the
// selection and the balance.
bool shown(const run::ObjectRef& o) { return o && o->activeInHierarchy(); }

// An app whose store holds the given defeated bosses and won skins before the scene starts.
std::function<void(eng::World&)> stored(std::vector<int> defeated, std::vector<int> skins = {}) {
  // Both lists are captured by value, because the app runs the returned function after this call
  // and its arguments are gone.
  return [defeated, skins](eng::World& w) {
    for (int id : defeated) keys::bossDefeated(id).write(w.prefs(), id == 7 ? 2 : 1);  // any non-zero counts
    for (int id : skins) keys::bossSkinWon(id).write(w.prefs(), 1);
  };
}

// Opens nothing by itself, so a test can set the balance before the room reads it. The controller
// pointers are taken once the scene is up and belong to that scene.
class Room {
 public:
  explicit Room(std::function<void(eng::World&)> beforeStart = nullptr, std::string dataDir = "")
      : app(std::move(dataDir), std::move(beforeStart)) {
    gc = &app.untilGameScene();
    app.frames(2);
    trophies = gc->trophies.get();
  }
  void open() {
    app.click("TrophiesButton");
    app.frames(1);
  }
  eng::Object& tile(int i) { return *trophies->object().child(static_cast<std::size_t>(i)); }
  eng::Object& hat(int i) { return *tile(i).child(0)->child(0); }
  bool locked(int i) {
    std::vector<eng::MeshRenderer*> renderers;
    hat(i).getComponentsInChildren(renderers, true);
    for (auto* r : renderers)
      if (r->sharedMaterial() != trophies->lockedMaterial) return false;
    // A hat without renderers counts as not locked; otherwise a missing model would pass for a
    // locked one.
    return !renderers.empty();
  }
  bool canSpin() { return trophies->spinWheelBtn->interactable(); }

  test::GameApp app;
  run::GameController* gc = nullptr;
  TrophiesController* trophies = nullptr;
};

TEST(TrophiesRoom, AFreshPlayerSeesEveryHatLockedAndNoSpin) {
  Room room;
  // With a million in the wallet, money cannot be the reason why a spin is refused.
  room.gc->wallet().setBalance(1000000);
  room.open();
  const int bosses = static_cast<int>(room.trophies->bosses.size());
  ASSERT_GE(bosses, 20);
  ASSERT_EQ(static_cast<int>(room.trophies->object().childCount()), bosses)
      << "one tile per boss, no template";
  EXPECT_EQ(room.trophies->progressText->text, "bosses defeated: 0/" + std::to_string(bosses));
  for (int i = 0; i < bosses; ++i) {
    EXPECT_TRUE(room.locked(i)) << i;
    room.trophies->OnTrophyClicked(i);
    EXPECT_FALSE(room.canSpin()) << i;
  }
}

TEST(TrophiesRoom, DefeatedBossesShowInColourAndTheCountStays) {
  Room room(stored({3, 7}));
  room.open();
  EXPECT_FALSE(room.locked(3));
  EXPECT_FALSE(room.locked(7)) << "a stored 2 counts as defeated";
  EXPECT_TRUE(room.locked(4));
  // Kept to compare after the second opening: a count that went on from the old value would then
  // read 4 instead of 2.
  const std::string count = room.trophies->progressText->text;
  EXPECT_EQ(count, "bosses defeated: 2/" + std::to_string(room.trophies->bosses.size()));
  room.app.click("TrophiesUI/BackButton");
  room.open();
  EXPECT_EQ(room.trophies->progressText->text, count);
  EXPECT_EQ(room.trophies->object().childCount(), room.trophies->bosses.size()) << "tiles are built once";
}

// A picked tile names its boss (a locked one stays a mystery), its rarity and its skin's state;
// beaten bosses stand on lit plinths.
TEST(TrophiesRoom, ThePickedBossShowsItsNameRarityAndSkin) {
  Room room(stored({3, 5}, {5}));
  room.open();
  struct Case {
    int tile;
    const char* name;  // nullptr: the boss's own
    const char* state;
  } cases[] = {{3, nullptr, TrophiesController::kSkinToWin},
               {5, nullptr, TrophiesController::kSkinWon},
               {4, "???", TrophiesController::kNotBeaten}};
  // Tile 3 is beaten with its skin still to win, tile 5 is beaten with its skin won, and tile 4 is
  // unbeaten, so each of the three states appears once.
  for (const Case& c : cases) {
    room.trophies->OnTrophyClicked(c.tile);
    const auto& boss = room.trophies->bosses[static_cast<std::size_t>(c.tile)];
    EXPECT_EQ(room.trophies->selectedName->text, c.name ? c.name : boss.name) << c.tile;
    const std::string& detail = room.trophies->selectedDetail->text;
    EXPECT_EQ(detail,
              room.trophies->rarityLooks.at(static_cast<std::size_t>(boss.rarity)).text + "  -  " + c.state)
        << c.tile;
    auto* plinth = room.tile(c.tile).child(1)->getComponentInChildren<eng::MeshRenderer>(true);
    ASSERT_NE(plinth, nullptr);
    // A null name in the case also means a beaten boss, so the plinth must be lit exactly for
    // those cases.
    EXPECT_EQ(plinth->sharedMaterial() == room.trophies->litPlinthMaterial, c.name == nullptr) << c.tile;
  }
}

TEST(TrophiesRoom, TilesLieOnTheGridAndHoverOutOfStep) {
  Room room;
  room.open();
  struct Case {
    int tile;
    eng::Vec3 at;
  } cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 2}}, {3, {3, 0, 6}}, {4, {4, 0, -2}}, {9, {9, 0, -2}}};
  // In these cases x is the tile's number while z repeats: tiles 4 and 9, five apart, are both at
  // -2.
  for (const Case& c : cases) EXPECT_EQ(room.tile(c.tile).localPosition(), c.at) << c.tile;
}

TEST(TrophiesHats, TheFirstTwelveShowAtSixTenthsAndLaterOnesKeepTheirScale) {
  Room room;
  room.open();
  for (int i = 0; i < static_cast<int>(room.trophies->bosses.size()); ++i) {
    // Index 11 is the last one set to 0.6. From index 12 on, the expected scale is read from the
    // boss's own hat, so a change to that model needs no change here.
    const eng::Vec3 expected = i < 12 ? eng::Vec3::one() * 0.6f
                                      : room.trophies->bosses[static_cast<std::size_t>(i)].hat->localScale();
    EXPECT_EQ(room.hat(i).localScale(), expected) << i;
    EXPECT_EQ(room.hat(i).localPosition(), eng::Vec3::zero());
  }
}

TEST(TrophiesHats, AHatTakesItsHoldersPlaceOfEverythingElse) {
  Room room;
  eng::Object& holder = room.app.world().createObject("Holder");
  eng::Object& old = room.app.world().createObject("Old", &holder);
  // Boss 13 is outside the first twelve, so this also covers a hat that keeps its own scale.
  eng::Object* hat = room.trophies->SpawnBossHatOnTransform(holder, 13);
  ASSERT_NE(hat, nullptr);
  // The new hat has to be the first child even though the old one is only hidden, because hats are
  // looked up by that position.
  EXPECT_EQ(holder.child(0), hat);
  EXPECT_FALSE(old.activeSelf());
  EXPECT_EQ(room.trophies->SpawnBossHatOnTransform(holder, 99), nullptr) << "no such boss";
}

TEST(TrophiesSpin, TheButtonWantsADefeatedBossItsSkinNotWonAndFiftyThousand) {
  struct Case {
    bool defeated, skinWon;
    int money;
    bool canSpin;
  } cases[] = {{true, false, 49999, false},
               {true, false, 50000, true},
               {true, true, 50000, false},
               {false, false, 50000, false},
               {true, false, 2000000, true}};
  // The first two cases set the limit, 49999 against 50000. The next two have enough money but
  // break one other condition each, a skin already won and a boss not beaten.
  for (const Case& c : cases) {
    // Each case needs a whole new app, since the stored bosses have to be in place before its
    // scene starts.
    Room room(stored(c.defeated ? std::vector<int>{2} : std::vector<int>{},
                     c.skinWon ? std::vector<int>{2} : std::vector<int>{}));
    room.gc->wallet().setBalance(c.money);
    room.open();
    room.trophies->OnTrophyClicked(2);
    EXPECT_EQ(room.canSpin(), c.canSpin) << c.defeated << c.skinWon << " " << c.money;
    EXPECT_TRUE(room.tile(2).child(2)->activeSelf()) << "the selection frame";
    // The frame takes the place of the plinth, so the two are not shown together.
    EXPECT_FALSE(room.tile(2).child(1)->activeSelf());
  }
}

TEST(TrophiesSpin, ReopeningTheRoomFollowsTheBalance) {
  Room room(stored({0}));
  room.gc->wallet().setBalance(60000);
  room.open();
  room.trophies->OnTrophyClicked(0);
  ASSERT_TRUE(room.canSpin());
  room.app.click("TrophiesUI/BackButton");
  // The balance drops while the room is closed and no tile is picked again, so opening the room
  // must itself check the old selection against the money.
  room.gc->wallet().setBalance(100);
  room.open();
  EXPECT_FALSE(room.canSpin()) << "a spin bought with money since spent is not offered";
}

TEST(TrophiesSelection, TilesOutsideTheRoomOrAHiddenRoomAreIgnored) {
  Room room;
  room.open();
  // Indices below and above the tiles must be turned away before any tile is looked up, and must
  // not disturb the selection that follows.
  room.trophies->SetSelected(-1, true);
  room.trophies->SetSelected(99, true);
  room.trophies->OnTrophyClicked(5);
  EXPECT_EQ(room.trophies->currentSelection, 5);
  room.app.click("TrophiesUI/BackButton");
  eng::Object& frame = *room.tile(5).child(2);
  // activeSelf is the frame's own flag, which stays on while the room around it is hidden. That
  // makes it possible to see that the next call changes nothing.
  ASSERT_TRUE(frame.activeSelf());
  room.trophies->SetSelected(5, false);
  EXPECT_TRUE(frame.activeSelf()) << "the room is hidden";
}

TEST(TrophiesSelection, TileButtonsSelectTheirTiles) {
  Room room;
  room.open();
  room.app.click("TileButtons/Tile6");
  EXPECT_EQ(room.trophies->currentSelection, 6);
  EXPECT_TRUE(room.tile(6).child(2)->activeSelf());
  room.app.click("TileButtons/Tile1");
  EXPECT_EQ(room.trophies->currentSelection, 1);
  // Picking tile 1 also has to clear the frame of tile 6, so one frame at a time is shown.
  EXPECT_FALSE(room.tile(6).child(2)->activeSelf());
}

TEST(TrophiesBosses, EachBossStepDrawsABossFromTheList) {
  Room room;
  ASSERT_EQ(room.trophies->bosses.size(), content::bossList().size());
  // Fifty draws check that each id is within the list and is remembered; they say nothing about
  // how often a boss comes up.
  for (int i = 0; i < 50; ++i) {
    const int id = room.trophies->RequestRandomBoss();
    ASSERT_GE(id, 0);
    ASSERT_LT(id, static_cast<int>(room.trophies->bosses.size()));
    EXPECT_EQ(room.trophies->selectedRandomBossId, id);
    // The boss handed out later must be the one just drawn, and its name must match the same index
    // in the content list.
    EXPECT_EQ(room.trophies->GetSelectedBoss().name, content::bossList()[static_cast<std::size_t>(id)].name);
  }
  int rarities[4] = {};
  for (const auto& boss : room.trophies->bosses) {
    // The range is asserted before the rarity is used as an index, because a value outside 0 to 3
    // would write past the four counters.
    ASSERT_GE(boss.rarity, 0);
    ASSERT_LE(boss.rarity, 3);
    ++rarities[boss.rarity];
    EXPECT_TRUE(boss.hat);
    ASSERT_TRUE(boss.reward);
    for (const char* part :
         {"Shirt", "Arm/ArmCuttable/Idle", "Arm/ArmCuttable/Grab", "Arm/ArmFixed/Blood", "Accessory"})
      EXPECT_NE(boss.reward->findChild(part), nullptr) << boss.name << " " << part;
  }
  for (int count : rarities) EXPECT_GT(count, 0) << "every rarity has bosses";
}

std::vector<unsigned char> readFile(const std::string& path) {
  // Binary mode matters here: a text stream may convert line ends on some platforms, and the PNG
  // signature contains both kinds.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t bigEndian(const std::vector<unsigned char>& b, std::size_t at) {
  // PNG stores the highest byte first, so 00 00 04 38 reads as 1080. Each shifted byte is widened
  // to 32 unsigned bits first, since a large top byte shifted by 24 would overflow an int. The
  // caller makes sure that four bytes exist from the given position.
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

TEST(TrophiesShare, TheScreenIsSharedAsAPngWithTheRoomsSubjectAndText) {
  // Declared before the room and so destroyed after it: the folder outlives the app that writes
  // into it.
  test::TempDir dir;
  Room room(
      [](eng::World& w) {
        keys::level.write(w.prefs(), 9);
        // Level 9 starts at 1300000 and level 10 at 1500000, so this total keeps the stored level
        // at 9 when the scene starts.
        keys::totalMoney.write(w.prefs(), 1400000);
      },
      dir.path());
  room.gc->wallet().setBalance(1234567);
  room.open();
  room.app.click("ShareButton");
  TrophiesController& t = *room.trophies;
  // Checked right after the click, before any frame runs: the overlay is already up, and what must
  // not be in the picture is already hidden.
  EXPECT_TRUE(shown(t.screenshotOverlay));
  EXPECT_FALSE(shown(t.notInScreenshot));
  EXPECT_FALSE(t.topMoneyCanvas->enabled());
  EXPECT_EQ(t.levelText->text, "1") << "the tier-based level";
  EXPECT_EQ(t.moneyScreenshotText->text, "$1,234,567");
  EXPECT_EQ(t.titleText->text, t.pc->GetTitleStr());
  EXPECT_FALSE(t.titleText->text.empty());
  // The capture, the file and the sheet come in later frames, so the checks below need these
  // twenty.
  room.app.frames(20);
  // The cast gives null for any other kind of sheet, which the next assertion catches before the
  // recording is read.
  auto* sheet =
      dynamic_cast<services::RecordingShareSheet*>(platform::services(room.app.world()).shareSheet.get());
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(sheet->last(), nullptr) << "the sheet opened";
  ASSERT_TRUE(t.toast);
  EXPECT_TRUE(t.toast->showing()) << "the player is told";
  EXPECT_EQ(t.toast->label->text, "Saved") << "the local sheet only keeps the picture";
  EXPECT_EQ(sheet->last()->subject, "Talverin Trophies");
  EXPECT_EQ(sheet->last()->text, "Check out my trophies in Talverin!");
  const std::string path = sheet->last()->filePath;
  EXPECT_EQ(std::filesystem::path(path).filename(), "shared img.png");
  EXPECT_EQ(path, t.sharedImagePath());
  const auto png = readFile(path);
  // 33 bytes are the 8 of the signature and the 25 of the whole header chunk, so every index read
  // below is within the file.
  ASSERT_GT(png.size(), 33u);
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
  // The header's data starts at byte 16, after the signature, a length and a chunk name of four
  // bytes each. Width comes first, then height at 20, the bit depth at 24 and the colour type at
  // 25.
  EXPECT_EQ(bigEndian(png, 16), static_cast<std::uint32_t>(room.app.world().screen().width));
  EXPECT_EQ(bigEndian(png, 20), static_cast<std::uint32_t>(room.app.world().screen().height));
  EXPECT_EQ(png[24], 8) << "8 bits a channel";
  EXPECT_EQ(png[25], 2) << "RGB";
  // The room has to return to its normal look by itself, and the extra frames must not open the
  // sheet a second time.
  room.app.frames(30);
  EXPECT_FALSE(shown(t.screenshotOverlay));
  EXPECT_TRUE(shown(t.notInScreenshot));
  EXPECT_TRUE(t.topMoneyCanvas->enabled());
  EXPECT_EQ(sheet->shares().size(), 1u);
}

TEST(TrophiesWheel, ExactlyFiftyThousandBuysASpinAndLeavesNothing) {
  Room room(stored({0}));
  room.gc->wallet().setBalance(50000);
  room.open();
  room.trophies->OnTrophyClicked(0);
  room.app.click("SpinWheelButton");
  EXPECT_EQ(room.gc->wallet().balance(), 0);
  // The price is stored with the click, before the wheel has stopped, so closing the app during
  // the spin does not bring the money back.
  EXPECT_EQ(keys::currentMoney.read(room.app.prefs()), 0);
  EXPECT_TRUE(shown(room.gc->rewardWheels()->fortunePanel()));
  EXPECT_FALSE(shown(room.trophies->shareBtnObj));
  // While the wheel is up, the share and spin buttons are hidden, and both return after the
  // report.
  EXPECT_FALSE(room.trophies->spinWheelBtn->object().activeSelf());
  progression::FortuneWheelController& wheel = *room.gc->rewardWheels()->trophyWheel();
  EXPECT_TRUE(wheel.spinning());
  test::reportResult(room.app, wheel, 1);
  EXPECT_EQ(room.gc->wallet().balance(), 5000) << "the prize comes through the money path";
  // Setting the balance directly does not count as earning, so the total holds the prize alone.
  EXPECT_EQ(room.gc->wallet().total(), 5000);
  EXPECT_FALSE(shown(room.gc->rewardWheels()->fortunePanel()));
  EXPECT_TRUE(shown(room.trophies->shareBtnObj));
  EXPECT_TRUE(room.trophies->spinWheelBtn->object().activeSelf());
  EXPECT_FALSE(room.canSpin()) << "5000 buys no spin";
}

TEST(TrophiesWheel, TheSkinPrizeIsTheSelectedTrophysAndEndsItsSpins) {
  Room room(stored({4}));
  // After the price of 50000 there are 70000 left, enough for another spin, so the refusal at the
  // end can only come from the won skin.
  room.gc->wallet().setBalance(120000);
  room.open();
  room.trophies->OnTrophyClicked(4);
  room.app.click("SpinWheelButton");
  // Result 0 is the skin prize, while result 1 in the test before pays 5000.
  test::reportResult(room.app, *room.gc->rewardWheels()->trophyWheel(), 0);
  EXPECT_EQ(keys::bossSkinWon(4).read(room.app.prefs()), 1);
  EXPECT_EQ(keys::newShop.read(room.app.prefs()), 1);
  EXPECT_EQ(room.gc->wallet().balance(), 70000);
  EXPECT_FALSE(room.canSpin()) << "the skin is won";
}

TEST(TrophiesWheel, ABalanceBelowThePriceBuysNothing) {
  Room room(stored({0}));
  room.gc->wallet().setBalance(40000);
  room.open();
  // Called directly instead of through the button, so the price has to be checked here too:
  // nothing is taken and the panel stays closed.
  room.gc->rewardWheels()->ShowTrophyFortune();
  EXPECT_EQ(room.gc->wallet().balance(), 40000);
  EXPECT_FALSE(shown(room.gc->rewardWheels()->fortunePanel()));
}

}  // namespace
