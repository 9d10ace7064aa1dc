// The money path: gains, the balance's text easing, the payout counters and particles.
#include <gtest/gtest.h>

#include "core/saved_state.h"
#include "engine/particles/particle_system.h"
#include "tests/run/run_fixture.h"

namespace keys = core::keys;

namespace {

using test::RunGame;

TEST(MoneyPayout, ParticleBurstIsOnePerTwoHundred) {
  struct Case {
    int money;
    int particles;
  } cases[] = {{0, 0}, {199, 1}, {200, 1}, {201, 2}, {5000, 25}};
  for (const Case& c : cases) {
    RunGame game;
    auto& gc = game.gc();
    gc.GainMoney(c.money);
    ASSERT_FALSE(gc.collectMoneyParticles->bursts.empty());
    EXPECT_EQ(gc.collectMoneyParticles->bursts[0].count, c.particles) << c.money;
    EXPECT_TRUE(gc.collectMoneyParticles->object().activeSelf());
    game.frames(2);
    EXPECT_EQ(static_cast<int>(gc.collectMoneyParticles->particleCount()), c.particles) << c.money;
    game.frames(110);
    EXPECT_FALSE(gc.collectMoneyParticles->object().activeSelf()) << "hidden 1.75 s after the payout";
  }
}

TEST(MoneyPayout, GainStoresBalanceAndTotalEvenForNothing) {
  RunGame game;
  auto& gc = game.gc();
  auto& prefs = game.app().prefs();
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
  gc.CollectMoney(true);
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    game.frames(1);
    shown.push_back(gc.overlay_moneyText->text);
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
  const std::string first = gc.gameoverUI_moneyEarnedText->text;
  game.frames(10);
  EXPECT_NE(gc.gameoverUI_moneyEarnedText->text, first) << "the earned amount counts down";
  game.frames(36);  // 0.75 s after the payout
  EXPECT_EQ(gc.gameoverUI_moneyEarnedText->text, "$0");
  EXPECT_EQ(gc._moneyTweenPhase, 0) << "the overlay started at the balance, so it met it at once";
  EXPECT_EQ(gc.overlay_moneyText->text, "$10,500");
}

TEST(MoneyText, PurchaseEasesTheTopTextDownThenSnaps) {
  RunGame game;
  auto& gc = game.gc();
  gc.wallet().setBalance(10000);
  game.frames(120);
  ASSERT_EQ(gc.topMoneyText->text, "$10,000");
  gc.wallet().setBalance(4000);
  EXPECT_EQ(keys::currentMoney.read(game.app().prefs()), 4000) << "stored at once";
  auto amount = [&] {
    std::string digits;
    for (char ch : gc.topMoneyText->text)
      if (ch >= '0' && ch <= '9') digits += ch;
    return std::stoll(digits);
  };
  long long previous = 10000;
  int steps = 0;
  long long lastBeforeSnap = 0;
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
  EXPECT_LE(lastBeforeSnap - 4000, 15) << "a step short of progress snaps to the balance";
}

TEST(MoneyText, RisingBalanceGainsEveryFrame) {
  RunGame game;
  auto& gc = game.gc();
  gc.wallet().setBalance(3);
  EXPECT_EQ(gc.topMoneyText->text, "$1") << "at least one a frame, the first at once";
  game.frames(1);
  EXPECT_EQ(gc.topMoneyText->text, "$2");
  game.frames(1);
  EXPECT_EQ(gc.topMoneyText->text, "$3");
}

}  // namespace
