// The shop through the headless runner: a scripted player earns money, swipes
// between pages, buys an arm and leaves; the next launch wears it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/shop_catalogue.h"
#include "frontends/headless/lib/runner.h"
#include "run/arm_outfit.h"
#include "tests/shop/shop_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// The constructor loads the script and runs all the frames, so a finished Launch is a finished
// run. Tests read the result from the runner afterwards, and `watch` is the way to look at the
// game in between.
struct Launch {
  headless::Runner runner;
  // Runs the script; `watch` sees the game before each frame.
  explicit Launch(const std::string& dataDir, const std::string& script, int frames,
                  const std::function<void(Launch&)>& watch = nullptr)
      : runner(options(dataDir, frames)) {
    // A constructor cannot use ASSERT, which returns from the function, so a bad script is
    // reported here and the frames still run.
    std::string error;
    EXPECT_TRUE(runner.loadScript(script, &error)) << error;
    while (runner.frame() < frames) {
      if (watch) watch(*this);
      runner.step();
    }
  }
  // Static, because the initialiser list calls it before the Launch has been built.
  static headless::Options options(const std::string& dataDir, int frames) {
    headless::Options o;
    o.dataDir = dataDir;
    o.frames = frames;
    o.quiet = true;
    return o;
  }
  eng::World& world() { return runner.app().world(); }
};

// The frame numbers leave gaps for the game to react. The taps on the cheat fill frames 30 to 50,
// and the shop opens at 60. A swipe from 700 to 550 goes left to the next page, and one from 300
// to 450 goes right, back again.
std::string buyingScript() {
  std::string script = "# the money cheat pays on its 21st tap\n";
  for (int i = 0; i < 21; ++i) script += std::to_string(30 + i) + " click CheatMoney\n";
  script +=
      "60 click ShopButton\n"
      "70 swipe 700 720 550 720\n"  // to the shirts
      "90 swipe 300 720 450 720\n"  // and back to the arms
      "110 click ShopTile4\n"
      "112 click BuyButton\n"
      "120 click ShopUI/BackButton\n";
  return script;
}

// Both launches share one directory, so the saved data is all that links them. The first lives in
// its own block and is destroyed before the second reads the directory.
TEST(ShopHeadless, AnArmBoughtInOneLaunchIsWornInTheNext) {
  test::TempDir dir;
  const auto& inked = content::shopArms()[4];
  {
    std::string pageAt85;
    // Frame 85 lies between the swipes at 70 and 90, so the page is noted before the second swipe
    // turns it back.
    Launch first(dir.path(), buyingScript(), 150, [&pageAt85](Launch& l) {
      if (l.runner.frame() != 85) return;
      if (run::GameController* gc = run::findGameController(l.world()))
        pageAt85 = gc->shopManager->currentShop->subtitleStr;
    });
    EXPECT_EQ(pageAt85, "Shirts") << "the first swipe turned the page";
    const eng::Json dump = first.runner.dump();
    const eng::Json& prefs = dump.get("prefs");
    EXPECT_EQ(prefs.get("Arms_4").asNumber(), 1);
    EXPECT_EQ(prefs.get("currentArm").asString(), "Arms_4");
    // The cheat brings the money to 100000, and the arm is paid from that.
    EXPECT_EQ(prefs.get("currentMoney").asNumber(), 100000 - inked.offer.price);
    EXPECT_EQ(dump.get("state").get("screenName").asString(), "menu");
  }
  // The script is empty, so the arm must be put on at launch without any input.
  Launch second(dir.path(), "", 30);
  run::GameController* gc = run::findGameController(second.world());
  ASSERT_NE(gc, nullptr);
  eng::Object* arm = gc->object().findChild("Skin/Arm");
  EXPECT_TRUE(test::ShopGame::looksLike(arm, inked.look.name));
  EXPECT_EQ(gc->outfit()->cutArm(), arm->findChild("ArmCuttable"));
}

// Three numbers are too few and "x" is not a number, so both scripts are refused. The first error
// must also name the line. No frame is run, since loading alone does the check.
TEST(ShopHeadless, TheSwipeVerbChecksItsArguments) {
  headless::Runner runner(Launch::options("", 1));
  std::string error;
  EXPECT_FALSE(runner.loadScript("5 swipe 1 2 3\n", &error));
  EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  EXPECT_FALSE(runner.loadScript("5 swipe 1 2 3 x\n", &error));
  EXPECT_TRUE(runner.loadScript("5 swipe 1 2 3 4\n", &error)) << error;
}

}  // namespace
