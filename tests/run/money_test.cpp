// The money path: gains, the balance's text easing, the payout counters and particles.
#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "engine/particles/particle_system.h"
#include "run/cut_revive.h"
#include "run/money_display.h"
#include "tests/run/run_fixture.h"

namespace keys = core::keys;

namespace {

using test::RunGame;

TEST(MoneyPayout, ParticleBurstIsOnePerTwoHundred) {
  // The count rounds up, so any started 200 earns a particle: 199 gives 1, 201 gives 2 and 5000
  // gives exactly 25. Zero gives none, yet the burst object is still switched on.
  struct Case {
    int money;
    int particles;
  } cases[] = {{0, 0}, {199, 1}, {200, 1}, {201, 2}, {5000, 25}};
  for (const Case& c : cases) {
    // A new game for each case keeps particles and balance from one payout out of the next.
    RunGame game;
    auto& gc = game.gc();
    gc.GainMoney(c.money);
    ASSERT_FALSE(gc.moneyDisplay()->burst()->bursts.empty());
    EXPECT_EQ(gc.moneyDisplay()->burst()->bursts[0].count, c.particles) << c.money;
    EXPECT_TRUE(gc.moneyDisplay()->burst()->object().activeSelf());
    game.frames(2);
    EXPECT_EQ(static_cast<int>(gc.moneyDisplay()->burst()->particleCount()), c.particles) << c.money;
    // With the 2 frames above this makes 112, just past the 105 frames that 1.75 s takes at 60 a
    // second.
    game.frames(110);
    EXPECT_FALSE(gc.moneyDisplay()->burst()->object().activeSelf()) << "hidden 1.75 s after the payout";
  }
}

TEST(MoneyPayout, GainStoresBalanceAndTotalEvenForNothing) {
  RunGame game;
  auto& gc = game.gc();
  auto& prefs = game.app().prefs();
  // A gain of nothing must still write both keys; hasKey shows that they exist, which a value of 0
  // alone would not.
  gc.GainMoney(0);
  EXPECT_TRUE(prefs.hasKey(keys::currentMoney.name));
  EXPECT_TRUE(prefs.hasKey(keys::totalMoney.name));
  gc.GainMoney(1500);
  gc.GainMoney(250);
  EXPECT_EQ(gc.wallet().balance(), 1750);
  EXPECT_EQ(gc.wallet().total(), 1750);
  EXPECT_EQ(keys::currentMoney.read(prefs), 1750);
  EXPECT_EQ(keys::totalMoney.read(prefs), 1750);
}

TEST(MoneyPayout, OverlayCountsUpByHundredsAndEndsOnTheTotal) {
  RunGame game;
  auto& gc = game.gc();
  gc.wallet().setBalance(1000);
  gc.runState().score = 250;
  gc.cutRevive()->CollectMoney(true);
  // Sampled after each frame: 1000 climbs to 1100 and 1200, the next hundred would pass 1250 and
  // is cut to it, and the fourth sample shows that the text stays there.
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    game.frames(1);
    shown.push_back(gc.moneyDisplay()->overlayText()->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"$1,100", "$1,200", "$1,250", "$1,250"}));
  EXPECT_EQ(gc.wallet().balance(), 1250);
}

TEST(MoneyPayout, EarnedTextEasesDownThenReadsZeroAndTheOverlayMeetsTheBalance) {
  RunGame game;
  auto& gc = game.gc();
  gc.wallet().setBalance(500);
  game.frames(60);
  gc.GainMoney(10000);
  game.frames(1);
  const std::string first = gc.moneyDisplay()->earnedText()->text;
  game.frames(10);
  EXPECT_NE(gc.moneyDisplay()->earnedText()->text, first) << "the earned amount counts down";
  game.frames(36);  // 0.75 s after the payout
  EXPECT_EQ(gc.moneyDisplay()->earnedText()->text, "$0");
  // Counting by hundreds from 500 to 10,500 would take 100 frames and only 47 have run, so a
  // finished overlay means that no such count took place.
  EXPECT_FALSE(gc.moneyDisplay()->counting()) << "the overlay started at the balance, so it met it at once";
  EXPECT_EQ(gc.moneyDisplay()->overlayText()->text, "$10,500");
}

TEST(MoneyText, PurchaseEasesTheTopTextDownThenSnaps) {
  RunGame game;
  auto& gc = game.gc();
  gc.wallet().setBalance(10000);
  game.frames(120);
  ASSERT_EQ(gc.moneyDisplay()->topText()->text, "$10,000");
  gc.wallet().setBalance(4000);
  EXPECT_EQ(keys::currentMoney.read(game.app().prefs()), 4000) << "stored at once";
  // Drops the dollar sign and commas, so "$10,000" reads as 10000 and can be compared as a number.
  auto amount = [&] {
    std::string digits;
    for (char ch : gc.moneyDisplay()->topText()->text)
      if (ch >= '0' && ch <= '9') digits += ch;
    return std::stoll(digits);
  };
  long long previous = 10000;
  int steps = 0;
  long long lastBeforeSnap = 0;
  // The 400-step cap turns a text that never arrives into a failed check below instead of an
  // endless loop. Equal readings in a row are allowed, but a rise, or a dip below 4000, is not.
  for (; steps < 400 && amount() != 4000; ++steps) {
    const long long now = amount();
    EXPECT_LE(now, previous);
    EXPECT_GT(now, 4000);
    lastBeforeSnap = now;
    previous = now;
    game.frames(1);
  }
  EXPECT_EQ(amount(), 4000);
  EXPECT_GT(steps, 10) << "eased down, not set at once";
  // lastBeforeSnap holds the last amount seen above the balance, so the final jump may start no
  // higher than 4015.
  EXPECT_LE(lastBeforeSnap - 4000, 15) << "a step short of progress snaps to the balance";
}

TEST(MoneyText, RisingBalanceGainsEveryFrame) {
  RunGame game;
  auto& gc = game.gc();
  gc.wallet().setBalance(3);
  // Read before any frame has run: setBalance itself makes the first step, and the two frames
  // after it bring the text to 3.
  EXPECT_EQ(gc.moneyDisplay()->topText()->text, "$1") << "at least one a frame, the first at once";
  game.frames(1);
  EXPECT_EQ(gc.moneyDisplay()->topText()->text, "$2");
  game.frames(1);
  EXPECT_EQ(gc.moneyDisplay()->topText()->text, "$3");
}

}  // namespace
