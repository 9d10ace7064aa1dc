// Collecting bills: the chain clock, the strike of a full chain, what each
// bill pays and shows (a run of plain bills on one shout that counts up), the
// step's clear and the boss's trophy keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/saved_state.h"
#include "hazards/blade_controller.h"
#include "run/reward_wheels.h"
#include "run/round_steps.h"
#include "run/scene_names.h"
#include "tests/run/run_fixture.h"

namespace keys = core::keys;

namespace {

using test::RunGame;

// Plays short runs through the RunGame fixture and checks what each collected bill does to the
// run. A test calls play(), lays out bills with stack(), then alternates take() with frames(), and
// the number of frames between takes decides whether the chain grows. Results are read from the
// controller's run state, the texts on screen, the stored preferences and the logged events.
// Taking the last bill clears the step, so a test about chains or pay stacks more bills than it
// takes.
TEST(CollectChain, ClockWindowIsFourteenFramesAndEndsAfterSixteen) {
  // Frames between two collects, and the chain they leave after a first link.
  struct Case {
    int gap;
    // The chain grows at 14 frames, at 15 it is kept but does not grow, and at 16 it has dropped
    // to zero.
    int chainAfter;
  } cases[] = {{14, 2}, {15, 1}, {16, 0}};
  for (const Case& c : cases) {
    // A new game for each gap, so no chain or clock is carried over from the case before.
    RunGame game;
    game.play();
    game.stack(5);
    auto& gc = game.gc();
    game.take();
    game.frames(14);
    game.take();
    ASSERT_EQ(gc.runState().fastCombo, 1) << "a collect 14 frames after the last one chains";
    game.frames(c.gap);
    game.take();
    EXPECT_EQ(gc.runState().fastCombo, c.chainAfter) << "gap " << c.gap;
  }
}

TEST(CollectChain, FirstBillOfAStepNeverChains) {
  RunGame game;
  game.play();
  auto& gc = game.gc();
  // The clock starts a step already past the chain window, which is why the first take cannot link
  // to anything.
  ASSERT_EQ(gc.runState().timeSinceLastGrab > gc.MaxComboTime, true);
  game.stack(3);
  game.take();
  EXPECT_EQ(gc.runState().fastCombo, 0);
  EXPECT_EQ(gc.runState().score, 100);
  EXPECT_TRUE(game.showsText("+$ 100"));
}

TEST(CollectChain, SixthQuickBillStrikesOnceButNotWhenItIsTheLast) {
  struct Case {
    int bills;
    // With seven bills one is left after the sixth take, so the strike has something to grab. With
    // six the stack is empty.
    bool strikes;
  } cases[] = {{7, true}, {6, false}};
  for (const Case& c : cases) {
    RunGame game;
    game.play();
    game.stack(c.bills);
    auto& gc = game.gc();
    for (int i = 0; i < 6; ++i) {
      game.take();
      game.frames(2);
    }
    // The first bill opens the chain at 0, so six quick takes leave 5.
    ASSERT_EQ(gc.runState().fastCombo, 5) << c.bills;
    EXPECT_EQ(gc.runState().autoGrab, c.strikes) << "the strike starts a second of automatic grabbing";
    EXPECT_EQ(gc.isInvoking(run::names::kStopAutograb), c.strikes);
    EXPECT_EQ(gc.runState().canHitAgain, !c.strikes);
    EXPECT_EQ(gc.roundSteps()->bills().empty(), !c.strikes);
    EXPECT_EQ(gc.isInvoking(run::names::kInitRoundStep), !c.strikes)
        << "the last bill clears the step instead";
  }
}

TEST(CollectChain, OneStrikePerChainAndAgainAfterThePowerUp) {
  RunGame game;
  game.play();
  game.stack(20);
  auto& gc = game.gc();
  // The strike falls on the sixth take. The last two takes come while the power-up is running, and
  // eight bills give a chain of 7.
  for (int i = 0; i < 8; ++i) {
    game.take();
    game.frames(2);
  }
  EXPECT_EQ(gc.runState().fastCombo, 7) << "the chain keeps growing during the power-up";
  EXPECT_FALSE(gc.runState().canHitAgain) << "but does not strike again";
  game.frames(60);  // the power-up's second runs out
  EXPECT_EQ(gc.runState().fastCombo, 0);
  EXPECT_TRUE(gc.runState().canHitAgain);
  EXPECT_FALSE(gc.runState().autoGrab);
}

TEST(CollectBill, BonusNearMissAndPlainPayAndShow) {
  RunGame game;
  game.play();
  game.stack(6);
  auto& gc = game.gc();
  game.take();
  game.frames(3);
  game.take();  // chain 1
  game.frames(3);
  gc.SetDiscoBucks(false);  // the flag is not consulted
  EXPECT_TRUE(gc.roundSteps()->feverLabel()->activeSelf());
  game.take();  // chain 2, a bonus bill
  EXPECT_EQ(gc.runState().fastCombo, 2);
  // Two plain bills and a bonus bill: 100 + 100 + 200 = 400.
  EXPECT_EQ(gc.runState().score, 400);
  game.frames(1);
  EXPECT_TRUE(game.showsText("+$ 200"));
  EXPECT_FALSE(game.showsText("WOW! x3")) << "a bonus bill drops its chain shout";

  // A second game, so the score starts at zero and the near miss's 1000 can be read by itself.
  RunGame miss;
  miss.play();
  miss.stack(3);
  miss.gc().guillotine->_timeSinceLastHit = 3;  // a blade began to fall three physics steps ago
  miss.take();
  EXPECT_EQ(miss.gc().runState().score, 1000);
  EXPECT_TRUE(miss.showsText("NEAR MISS!\n+$ 1000"));
}

TEST(CollectBill, PlainBillsInARowCountUpOnOneShoutBesideANearMiss) {
  RunGame game;
  game.play();
  game.stack(8);
  auto& gc = game.gc();
  auto moneyShouts = [&game] {
    int n = 0;
    // A prefix test, rfind at position 0. A near miss's shout has its sum on the second line, so
    // it matches the second prefix alone and counts once.
    for (const std::string& t : game.texts()) n += t.rfind("+$", 0) == 0 || t.rfind("NEAR MISS!", 0) == 0;
    return n;
  };
  // Physics steps since a blade began to fall: 3 makes a near miss, 1000 a plain bill.
  auto takeAfterFall = [&](int ticks) {
    gc.guillotine->_timeSinceLastHit = ticks;
    game.take();
    game.frames(20);  // past the chain's window, within the shout's life
  };
  // Plain, near miss, plain, plain: the near miss gets a shout of its own and does not break the
  // tally, which goes on to 300. The score is 3 * 100 + 1000 = 1300. With the take at the end five
  // of the eight bills are used, so the step is never cleared.
  takeAfterFall(1000);
  takeAfterFall(3);
  takeAfterFall(1000);
  takeAfterFall(1000);
  EXPECT_TRUE(game.showsText("+$ 300")) << "the tally counted up to the three plain bills";
  EXPECT_TRUE(game.showsText("NEAR MISS!\n+$ 1000"));
  EXPECT_EQ(moneyShouts(), 2);
  EXPECT_EQ(gc.runState().score, 1300);
  game.frames(90);  // the tally fades and ends
  EXPECT_EQ(moneyShouts(), 0);
  takeAfterFall(1000);
  EXPECT_TRUE(game.showsText("+$ 100")) << "the next bill starts a new tally";
}

TEST(CollectBill, ChainShoutsNameTheBillsInTheRow) {
  RunGame game;
  game.play();
  game.stack(12);
  auto& gc = game.gc();
  game.take();
  game.frames(2);
  game.take();
  game.frames(2);
  // The shout counts bills, the chain counts links, so the number shown is one higher: chain 2
  // reads x3 and chain 4 reads x5.
  game.take();
  EXPECT_TRUE(game.showsText("WOW! x3"));
  game.frames(2);
  game.take();
  game.frames(2);
  game.take();
  EXPECT_EQ(gc.runState().fastCombo, 4);
  EXPECT_TRUE(game.showsText("OMG! x5"));
  EXPECT_EQ(gc.runState().score, 500) << "chains do not multiply money";
}

TEST(CollectStep, BossClearStoresTrophyKeysOnlyTheFirstTime) {
  RunGame game;
  game.play();
  auto& gc = game.gc();
  auto& prefs = game.app().prefs();
  for (int defeat = 0; defeat < 2; ++defeat) {
    // The last step of a round is the boss's, so setting the step number is enough to get there
    // without playing the others.
    gc.runState().roundStep = gc.runState().stepsInRound;  // a boss step
    if (defeat == 1) {
      gc.rewardWheels()->BossWheel_Dismiss();  // the player leaves the boss wheel of the first defeat
      // The stun that goes with the boss wheel is cleared by hand, so the hand can take bills
      // again at once.
      gc.runState().isStun = false;
    }
    game.stack(2);
    const int round = keys::round.read(prefs);
    // A negative bossId means no boss has been picked, and the keys are then looked up under 0.
    const int id = gc.guillotine->bossId >= 0 ? gc.guillotine->bossId : 0;
    game.take();
    game.frames(20);
    game.take();
    EXPECT_EQ(keys::round.read(prefs), round + 1);
    EXPECT_EQ(keys::bossDefeated(id).read(prefs), 1);
    EXPECT_EQ(gc.roundSteps()->bossBarFill()->localScale().x, 0) << "the boss bar is emptied";
    if (defeat == 0) {
      EXPECT_EQ(keys::shineBoss(id).read(prefs), 1);
      EXPECT_EQ(keys::newTrophy.read(prefs), 1);
      // Removed so that the second pass can tell a key stored again from one left over.
      prefs.deleteKey(keys::newTrophy.name);
    } else {
      EXPECT_FALSE(prefs.hasKey(keys::newTrophy.name)) << "a repeated defeat stores nothing";
    }
    game.frames(60);  // the next step is set up 0.75 s later
    EXPECT_TRUE(gc.runState().isPlaying);
  }
}

TEST(CollectStep, ClearedStepCheersAndTheNextStepFollows) {
  RunGame game;
  game.play();
  auto& gc = game.gc();
  ASSERT_EQ(gc.roundSteps()->bills().size(), 1u) << "step 1 stacks one bill";
  game.take();
  EXPECT_FALSE(gc.runState().isPlaying);
  // The step number moves on at once, while the next stack is laid out later.
  EXPECT_EQ(gc.runState().roundStep, 2);
  game.frames(7);  // the cheer comes 0.1 s later
  bool cheered = false;
  for (const char* cheer : {"great!", "cool!", "nice!", "sweet!", "awesome!"})
    cheered |= game.showsText(cheer);
  EXPECT_TRUE(cheered);
  const auto events = game.app().events();
  EXPECT_NE(std::find(events.begin(), events.end(), "progression:Complete:Game:Stage1:100"), events.end());
  // 7 + 36 = 43 frames, just short of the 45 that make 0.75 s. The four frames after that bring it
  // to 47.
  game.frames(36);
  EXPECT_FALSE(gc.runState().isPlaying) << "the next step waits 0.75 s";
  game.frames(4);
  EXPECT_TRUE(gc.runState().isPlaying);
  EXPECT_EQ(static_cast<int>(gc.roundSteps()->bills().size()), gc.guillotine->bucksAmount);
  EXPECT_EQ(gc.runState().timeSinceLastGrab > gc.MaxComboTime, true);
}

TEST(CollectStep, OnlyTheLastTwoStepsKeepTheirBills) {
  RunGame game;
  game.play();
  auto& gc = game.gc();
  gc.runState().stepsInRound = 4;                                         // three plain steps
  // A copy of the references, taken before the first take because bills leave the list as they are
  // collected. A reference turns false once its object is destroyed, which is what the check at
  // the end relies on.
  const std::vector<run::ObjectRef> firstSet = gc.roundSteps()->bills();  // step 1 has given no bill yet
  for (int step = 0; step < 2; ++step) {
    while (!gc.roundSteps()->bills().empty()) {
      game.take();
      // Longer than the chain window, so no chain builds up and no strike starts grabbing bills on
      // its own.
      game.frames(20);
    }
    game.frames(60);
  }
  ASSERT_EQ(gc.runState().roundStep, 3);
  // The sets left are those of step 2, already cleared, and step 3, just laid out.
  EXPECT_EQ(gc.roundSteps()->billSetCount(), 2u);
  for (auto& bill : firstSet) EXPECT_FALSE(bill) << "step 1's bills are gone with their set";
  EXPECT_EQ(gc.receivedStack.size(), 4u);
}

}  // namespace
