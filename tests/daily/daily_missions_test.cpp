// Daily missions in the running game: the first deal, the mission day,
// progress by type, paying completed missions when the panel shows them,
// the switch to the tier-1 list, and stored values that are not what the
// game wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/daily_content.h"
#include "daily/calendar.h"
#include "daily/spark_burst.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "progression/reward_giver.h"
#include "run/money_display.h"
#include "services/local_ads.h"
#include "tests/daily/daily_fixture.h"

namespace keys = core::keys;
using daily::DailyMissions;

namespace {

using dailytest::DailyGame;
using dailytest::kDay;
using dailytest::kHour;
using dailytest::mission;
using T = progression::QuestCondition::Type;

// Copies the dealt ids into a vector, so that they compare directly with a literal list or with
// the stored slots.
std::vector<int> ids(DailyMissions& dm) { return {dm.currentIds().begin(), dm.currentIds().end()}; }

// Completes the content's three starting missions by the events that count for them.
void completeStartingMissions(DailyMissions& dm) {
  // One event as large as the goal completes a mission of either kind, whether its type adds
  // amounts up or keeps the best single run. A failed assertion only leaves this helper, not the
  // test that called it.
  for (int k = 0; k < 3; ++k) {
    const progression::Quest* q = dm.QuestOf(k);
    ASSERT_NE(q, nullptr);
    dm.ProgressByType(q->condition.type, q->condition.goal);
  }
  ASSERT_EQ(dm.completedCount(), 3);
}

TEST(DailyMissionsStart, TheFirstStartDealsTheFirstThreeStartingMissions) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  EXPECT_EQ(ids(dm), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(dm.tier1PoolInUse());
  // The ids are positions in the mission list and count from 0, while the storage slots they are
  // read from count from 1.
  EXPECT_EQ(game.storedIds(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(game.storedProgress(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(game.storedClaims(), (std::vector<int>{0, 0, 0}));
  const daily::Stamp dealt = game.stamp(keys::lastDailyMissionsTime);
  EXPECT_TRUE(dealt.local);
  // Not an equality, because the clock has run on for the frames between the deal and this check.
  EXPECT_LE(dealt.utcTicks, game.nowTicks());
  EXPECT_EQ(game.text(dm.remainingMissionsMain), "0/3");
  EXPECT_FALSE(dm.uiTag->activeSelf());

  game.frames(5);
  game.click("MissionsButton");
  EXPECT_TRUE(dm.panel->activeSelf());
  EXPECT_FALSE(game.gc().menuUI->activeSelf());
  const std::string timer = game.text(dm.remainingTimerPanel);
  // The match must be at position 0, so this tests how the text begins. A few frames after the
  // deal slightly less than 24 hours remain, which shows as 23h 59m; the seconds are left open.
  EXPECT_EQ(timer.rfind("Today's missions end in : 23h 59m ", 0), 0u) << timer;
  const auto& designs = content::startingMissionDesigns();
  for (int k = 0; k < 3; ++k) {
    DailyMissions::Mission& slot = dm.slot(k);
    const auto& d = designs[static_cast<std::size_t>(k)];
    EXPECT_EQ(game.text(slot.descText), d.description);
    EXPECT_EQ(game.text(slot.progText), "0/" + std::to_string(d.goal));
    EXPECT_EQ(game.text(slot.rewardText), dm.QuestOf(k)->GetRewardTxt());
    // The icon is found by using the reward's type as an index into rewardSprites, so the order of
    // that list has to follow the order of the reward types.
    EXPECT_EQ(slot.rewardImg->sprite,
              dm.rewardSprites[static_cast<std::size_t>(dm.QuestOf(k)->GetRewardType())].sprite);
    EXPECT_FLOAT_EQ(slot.slider->value(), 0);
  }
  EXPECT_FALSE(dm.newMissionsBtn->activeSelf());
  // The countdown ticks every second.
  game.seconds(2.1f);
  EXPECT_NE(game.text(dm.remainingTimerPanel), timer);

  game.click("DailyMissionsPanel/CloseButton");
  EXPECT_FALSE(dm.panel->activeSelf());
  EXPECT_TRUE(game.gc().menuUI->activeSelf());
}

// Each case plays a fresh game, leaves for a while and returns. Less than 24 hours away restores
// the set; more than that, or a clock that now stands before the deal, brings a new one.
TEST(DailyMissionsDay, TheDayIsCountedFromTheDeal) {
  struct Case {
    const char* name;
    std::int64_t away;
    bool dealtAnew;
  } cases[] = {
      {"10 hours later", 10 * kHour, false},
      {"just under a day", kDay - 60, false},
      {"25 hours later", 25 * kHour, true},
      {"the clock set back an hour", -kHour, true},
  };
  for (const auto& c : cases) {
    DailyGame game;
    DailyMissions& dm = game.missions();
    // One unit of progress marks the set: a restored one still has it, a new one starts again from
    // 0.
    dm.ProgressByType(dm.QuestOf(0)->condition.type, 1);
    const std::string dealtAt = keys::lastDailyMissionsTime.read(game.prefs());
    game.comeBackAfter(c.away);
    // The reload replaced the controller and its components, so the missions are fetched again.
    // The earlier reference belongs to the old scene and must not be used from here on.
    DailyMissions& again = game.missions();
    if (c.dealtAnew) {
      EXPECT_NE(keys::lastDailyMissionsTime.read(game.prefs()), dealtAt) << c.name;
      // The reload stops running frames as soon as the new controller is found, so no time passes
      // between the deal and this check and the ticks can be compared exactly.
      EXPECT_EQ(game.stamp(keys::lastDailyMissionsTime).utcTicks, game.nowTicks()) << c.name << ": dealt now";
      EXPECT_EQ(game.storedProgress(), (std::vector<int>{0, 0, 0})) << c.name;
      EXPECT_DOUBLE_EQ(again.secondsSinceStart(), 0) << c.name;
    } else {
      EXPECT_EQ(keys::lastDailyMissionsTime.read(game.prefs()), dealtAt) << c.name;
      EXPECT_EQ(again.QuestOf(0)->condition.progression, 1) << c.name << ": restored";
      // The frames spent on the reload move the clock too, hence the margin of 2 seconds.
      EXPECT_NEAR(again.secondsSinceStart(), static_cast<double>(c.away), 2) << c.name;
    }
  }
}

TEST(DailyMissionsDay, TheDayEndsWhileTheGameRuns) {
  DailyGame game;
  game.missions().ProgressByType(game.missions().QuestOf(0)->condition.type, 1);
  // Two seconds of the day are left on return, and the three seconds run below cross its end with
  // the scene loaded. That leaves about one second on the new day, which is why less than 2 is
  // expected.
  game.comeBackAfter(kDay - 2);
  DailyMissions& dm = game.missions();
  // Shows that the reload itself kept the old set, so the new deal seen later can only come from
  // the running game.
  ASSERT_EQ(dm.QuestOf(0)->condition.progression, 1);
  game.click("MissionsButton");
  game.seconds(3);
  EXPECT_LT(dm.secondsSinceStart(), 2) << "a new day began";
  EXPECT_EQ(dm.QuestOf(0)->condition.progression, 0);
  EXPECT_EQ(game.text(dm.slot(0).progText), "0/" + std::to_string(dm.QuestOf(0)->condition.goal))
      << "the open panel shows the new set";
}

// The two run types keep the highest amount, the others add up, and both stop at the goal.
// RoundRun with goal 10 takes 3, 2, 7, 30 and stands at 3, 3, 7, 10; Money with goal 1000 goes
// from 600 by 900 to 1000, not 1500.
TEST(DailyMissionsProgress, EachTypeCountsByItsRule) {
  struct Case {
    T type;
    int goal;
    std::vector<int> amounts;
    std::vector<int> progress;  // after each amount
  } cases[] = {
      {T::MoneyRun, 1000, {800, 500, 1500}, {800, 800, 1000}},  // the best single run
      {T::RoundRun, 10, {3, 2, 7, 30}, {3, 3, 7, 10}},
      {T::Money, 1000, {300, 300, 0, -50, 900}, {300, 600, 600, 600, 1000}},  // nothing below 1 counts
      {T::Level, 3, {1, 1, 1, 1}, {1, 2, 3, 3}},
      {T::Shop, 2, {1, 1}, {1, 2}},
      {T::Play, 3, {1, 1, 1}, {1, 2, 3}},
      {T::Boss, 1, {1, 1}, {1, 1}},
  };
  for (const auto& c : cases) {
    DailyGame game;
    DailyMissions& dm = game.missions();
    // The other slots count what nothing here reports.
    dailytest::dealOwn(dm, {mission(c.type, c.goal, 100), mission(c.type == T::Play ? T::Boss : T::Play, 99),
                            mission(c.type == T::Shop ? T::Boss : T::Shop, 99)});
    for (std::size_t i = 0; i < c.amounts.size(); ++i) {
      dm.ProgressByType(c.type, c.amounts[i]);
      EXPECT_EQ(dm.QuestOf(0)->condition.progression, c.progress[i]) << static_cast<int>(c.type) << " #" << i;
      // Read from the store after each amount, so progress is not lost if the game ends before the
      // panel is opened.
      EXPECT_EQ(game.storedProgress()[0], c.progress[i]) << "stored at once";
    }
    EXPECT_TRUE(dm.QuestOf(0)->isCompleted) << static_cast<int>(c.type);
    EXPECT_FALSE(dm.QuestOf(0)->isClaimed) << "paid only when the panel shows it";
    EXPECT_EQ(dm.completedCount(), 1);
    // The other two slots hold other types, so a zero here shows that an event reaches only
    // missions of its own type.
    EXPECT_EQ(game.storedProgress()[1], 0);
    EXPECT_EQ(game.storedProgress()[2], 0);
  }
}

TEST(DailyMissionsProgress, AHugeGainCompletesAtTheGoalInsteadOfWrapping) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  dailytest::dealOwn(dm, {mission(T::Money, INT_MAX), mission(T::Play, 5), mission(T::Boss, 5)});
  // Ten short of the goal. The next gain would take a plain int sum far past INT_MAX, so the
  // addition has to be limited before it is stored.
  dm.ProgressByType(T::Money, INT_MAX - 10);
  EXPECT_FALSE(dm.QuestOf(0)->isCompleted);
  dm.ProgressByType(T::Money, INT_MAX);
  EXPECT_TRUE(dm.QuestOf(0)->isCompleted);
  EXPECT_EQ(dm.QuestOf(0)->condition.progression, INT_MAX);
}

TEST(DailyMissionsClaim, AMissionsMoneyRewardAdvancesAMoneyMission) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  dailytest::dealOwn(dm, {mission(T::Play, 1, 700), mission(T::Money, 100000, 50), mission(T::Boss, 5)});
  game.gc().StartPlaying();  // a run starts: the Play mission is done
  // The run is marked as over by hand, so the panel is shown without playing it to its end.
  game.gc().runState().isPlaying = false;
  ASSERT_TRUE(dm.QuestOf(0)->isCompleted);
  const int before = game.money();
  dm.OnShowPanel();
  game.frames(2);
  EXPECT_TRUE(dm.QuestOf(0)->isClaimed);
  EXPECT_EQ(game.money(), before + 700);
  // The payment of slot 0 is itself an event for the Money mission in slot 1. Progress can
  // therefore change while the panel is paying, and the slots' texts have to be refreshed after a
  // payment.
  EXPECT_EQ(dm.QuestOf(1)->condition.progression, 700) << "the reward's own money counts";
  EXPECT_EQ(game.text(dm.slot(1).progText), "700/100000") << "the open panel shows it";
}

TEST(DailyMissionsProgress, MoneyEarnedAnywhereIsCountedOnceAndPrizesAreNot) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  dailytest::dealOwn(dm, {mission(T::Money, 100000), mission(T::Play, 5), mission(T::Boss, 5)});
  game.gc().GainMoney(300);              // a run's payout
  game.gc().rewardGiver->GiveMoney(40);  // a reward, straight into the wallet
  game.gc().wallet().add(1000);          // the boss wheel's prize is no earnings
  // 300 and 40 make 340. A larger number would mean that a payout was counted at two places on its
  // way to the wallet, or that money added straight to the wallet was counted as earned.
  EXPECT_EQ(dm.QuestOf(0)->condition.progression, 340);
}

TEST(DailyMissionsClaim, ANewStartShowsTheBadgeAndCountOfCompletedMissions) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  // Slots 0 and 2 are completed and slot 1 stays open, which gives the 2/3 expected after the
  // reload.
  for (int k : {0, 2}) dm.ProgressByType(dm.QuestOf(k)->condition.type, dm.QuestOf(k)->condition.goal);
  EXPECT_EQ(game.text(dm.remainingMissionsMain), "0/3") << "the menu count is refreshed with the panel";
  EXPECT_FALSE(dm.uiTag->activeSelf());
  // An hour keeps the same mission day, so the completed but unpaid missions come back from the
  // store, and the fresh scene works out badge and count from them.
  game.comeBackAfter(kHour);
  DailyMissions& fresh = game.missions();
  EXPECT_TRUE(fresh.uiTag->activeSelf()) << "a reward waits";
  EXPECT_EQ(game.text(fresh.remainingMissionsMain), "2/3");
  game.click("MissionsButton");
  EXPECT_FALSE(fresh.uiTag->activeSelf());
}

TEST(DailyMissionsClaim, OpeningThePanelPaysTwoCompletedMissionsAFifthOfASecondApart) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  dailytest::dealOwn(dm,
                     {mission(T::Boss, 1, 300), mission(T::Play, 3), mission(T::Shop, 2, 0, 0, "Shirts_3")});
  // Slots 0 and 2 are done and slot 1 stays open, so the payments also have to pass over an
  // unfinished mission between them.
  dm.ProgressByType(T::Boss, 1);
  dm.ProgressByType(T::Shop, 2);
  const int claimedBefore = keys::totalMissionsClaimed.read(game.prefs());
  const int money = game.money();
  const double start = game.world().time().time;

  game.click("MissionsButton");
  EXPECT_EQ(game.storedClaims(), (std::vector<int>{1, 0, 0})) << "the first is paid as the panel opens";
  EXPECT_EQ(game.money(), money + 300);
  double secondPaidAt = -1;
  // Steps single frames to catch the moment of the second payment, and gives up after 60 frames so
  // that a missing payment fails the test instead of hanging it.
  for (int f = 0; f < 60 && secondPaidAt < 0; ++f) {
    game.frames(1);
    if (game.storedClaims()[2] == 1) secondPaidAt = game.world().time().time;
  }
  ASSERT_GE(secondPaidAt, 0) << "the second is paid after the first";
  // The payment is noticed only at the end of a frame, so the measured pause may be off by up to
  // one and a half frames.
  EXPECT_NEAR(secondPaidAt - start, 0.2, 1.5 / 60);
  EXPECT_EQ(keys::itemUnlocked("Shirts_3").read(game.prefs()), 1) << "the item reward is unlocked";
  EXPECT_EQ(keys::totalMissionsClaimed.read(game.prefs()), claimedBefore + 2);
  EXPECT_EQ(dm.totalMissionsClaimed(), claimedBefore + 2);
  EXPECT_EQ(game.text(dm.slot(0).progText), "Completed");
  EXPECT_EQ(dm.slot(0).rewardImg->sprite, dm.rewardSprites[DailyMissions::kCompletedIcon].sprite);
  EXPECT_EQ(game.text(dm.remainingMissionsMain), "2/3");
  EXPECT_FALSE(dm.newMissionsBtn->activeSelf()) << "one mission is still open";

  // Sparks at both ends of both slots for 3 s, then gone.
  for (int k : {0, 2}) {
    eng::Object& holder = *dm.slot(k).particles;
    EXPECT_TRUE(holder.activeSelf()) << k;
    std::vector<daily::SparkBurst*> bursts;
    holder.getComponentsInChildren(bursts);
    EXPECT_EQ(bursts.size(), 2u) << k;
    for (auto* b : bursts) EXPECT_GT(b->flying(), 0);
  }
  EXPECT_FALSE(dm.slot(1).particles->activeSelf());
  // The second burst started about 0.2 s after the first, so the wait is a little longer than the
  // 3 s the sparks last.
  game.seconds(3.3f);
  for (int k : {0, 2}) {
    eng::Object& holder = *dm.slot(k).particles;
    EXPECT_FALSE(holder.activeSelf()) << k;
    // The bursts are removed from the holder, not just hidden with it, so sparks of earlier
    // payments do not pile up there.
    EXPECT_EQ(holder.childCount(), 0u) << k;
  }
  // Showing the panel again pays nothing more.
  game.click("DailyMissionsPanel/CloseButton");
  game.click("MissionsButton");
  game.seconds(0.5f);
  // The claims are stored with the missions, and a claimed mission is passed over when the panel
  // is shown again.
  EXPECT_EQ(game.money(), money + 300);
  EXPECT_EQ(keys::totalMissionsClaimed.read(game.prefs()), claimedBefore + 2);
}

TEST(DailyMissionsClaim, ShowingThePanelAgainWhileAPaymentWaitsDoesNotPayTwice) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  dailytest::dealOwn(dm, {mission(T::Boss, 1, 300), mission(T::Play, 1, 400), mission(T::Shop, 1, 500)});
  for (T t : {T::Boss, T::Play, T::Shop}) dm.ProgressByType(t, 1);
  const int money = game.money();
  dm.OnShowPanel();
  dm.OnClosePanel();
  // No frame runs between these three calls, so the first round of payments is still waiting when
  // the panel is shown again. Two rounds at work side by side must not both pay the same mission.
  dm.OnShowPanel();  // within the first payment's pause
  game.seconds(1);
  // 300, 400 and 500 make 1200 when each is paid once. One second is ample for the pauses of a
  // fifth of a second between the payments.
  EXPECT_EQ(game.money(), money + 1200);
  EXPECT_EQ(game.storedClaims(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(keys::totalMissionsClaimed.read(game.prefs()), 3);
  EXPECT_TRUE(dm.newMissionsBtn->activeSelf()) << "all three done: new missions are offered";
  EXPECT_EQ(game.text(dm.remainingMissionsMain), "3/3");
}

TEST(DailyMissionsPool, TheThirdClaimSwitchesTheNextSetToTheTier1List) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  completeStartingMissions(dm);
  game.click("MissionsButton");
  game.seconds(1);
  ASSERT_EQ(keys::totalMissionsClaimed.read(game.prefs()), 3);
  EXPECT_TRUE(dm.newMissionsBtn->activeSelf());

  // The rest of today the set stays the one that was dealt, with its claims.
  game.comeBackAfter(kHour);
  DailyMissions& sameDay = game.missions();
  // Three claims are enough for the tier-1 list, but only from the next deal on. The stored ids
  // are positions in the list they were dealt from; read against the other list, 0, 1, 2 would
  // name different missions, which the descriptions below would show.
  EXPECT_FALSE(sameDay.tier1PoolInUse());
  EXPECT_EQ(ids(sameDay), (std::vector<int>{0, 1, 2}));
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(sameDay.QuestOf(k)->isCompleted) << k;
    EXPECT_TRUE(sameDay.QuestOf(k)->isClaimed) << k;
    EXPECT_EQ(sameDay.QuestOf(k)->description,
              content::startingMissionDesigns()[static_cast<std::size_t>(k)].description);
  }
  EXPECT_EQ(game.text(sameDay.remainingMissionsMain), "3/3");
  EXPECT_FALSE(sameDay.uiTag->activeSelf()) << "nothing waits for a reward";

  // The next deal draws three distinct missions from the tier-1 list.
  const std::string before = keys::lastDailyMissionsTime.read(game.prefs());
  game.jump(60);
  // Deals in place without a reload, so sameDay stays valid and its ids can be read straight
  // afterwards.
  sameDay.ResetMissions();
  EXPECT_TRUE(sameDay.tier1PoolInUse());
  // A set drops duplicates, so a size of 3 proves that no mission was drawn twice. Which ones are
  // drawn is left open; only the range of their ids is checked.
  std::set<int> drawn(sameDay.currentIds().begin(), sameDay.currentIds().end());
  EXPECT_EQ(drawn.size(), 3u);
  for (int id : drawn) {
    EXPECT_GE(id, 0);
    EXPECT_LT(id, static_cast<int>(content::tier1MissionDesigns().size()));
  }
  EXPECT_EQ(game.storedIds(), ids(sameDay));
  EXPECT_EQ(game.storedProgress(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(game.storedClaims(), (std::vector<int>{0, 0, 0}));
  EXPECT_NE(keys::lastDailyMissionsTime.read(game.prefs()), before) << "a new 24 hours";
  EXPECT_FALSE(sameDay.newMissionsBtn->activeSelf());

  // A later start restores that set from the tier-1 list.
  game.comeBackAfter(kHour);
  EXPECT_TRUE(game.missions().tier1PoolInUse());
  // The list in use has to be known again at the start as well, or the restored ids would be
  // looked up in the starting list.
  EXPECT_EQ(ids(game.missions()), game.storedIds());
}

TEST(DailyMissionsPanel, TheNewMissionsButtonAsksForARewardedVideo) {
  DailyGame game;
  DailyMissions& dm = game.missions();
  completeStartingMissions(dm);
  game.click("MissionsButton");
  game.seconds(1);
  ASSERT_TRUE(dm.newMissionsBtn->activeSelf());
  game.click("NewMissionsButton");
  EXPECT_EQ(game.gc().currentRewardedAdsRequest, run::GameController::RewardedAdsRequest::NEW_MISSION);
  // The cast reaches the local implementation, which can tell whether an ad is on screen. It gives
  // null for another implementation, hence the assertion before it is used.
  auto* ads = dynamic_cast<services::LocalAds*>(platform::services(game.world()).ads.get());
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->shownAd()) << "the video shows";
  game.click("DailyMissionsPanel/CloseButton");
  EXPECT_FALSE(dm.newMissionsBtn->activeSelf());
}

TEST(DailyMissionsPanel, AfterARunTheMenuOpensOnThePanelWhichPaysWhatTheRunCompleted) {
  DailyGame game;
  game.click("PlayButton");  // the first starting mission is to play a run
  const int money = game.money();
  game.gc().GameoverToMenu();
  // The return to the menu loads the scene anew, which takes a few frames; the missions are
  // fetched only after that.
  game.frames(3);
  DailyMissions& dm = game.missions();
  EXPECT_TRUE(dm.panel->activeSelf());
  EXPECT_EQ(dm.panelShownCount(), 1);
  EXPECT_EQ(game.storedClaims()[0], 1);
  // The balance was read once the run had begun, and the run ends without earning anything, so the
  // whole difference is the first mission's prize.
  EXPECT_EQ(game.money(), money + content::startingMissionDesigns()[0].prize.money);
  EXPECT_EQ(game.gc().moneyDisplay()->collectedSpot()->position(), dm.panelMoneySpot)
      << "the money flies to the panel";
}

TEST(DailyMissionsStored, WhatTheGameDidNotWriteIsLoggedAndDealtAnew) {
  // The part of the log text to look for and the new deal are separate expectations, because one
  // case below is dealt anew without an error.
  struct Case {
    const char* name;
    std::function<void(eng::Prefs&)> store;
    const char* logged;  // "" when nothing is wrong
    bool dealtAnew;
  };
  // Today's set as the game would have stored it an hour ago.
  auto valid = [](eng::Prefs& p) {
    // One hour before the app's default clock start, so the set still belongs to the running
    // mission day when the game loads it.
    keys::lastDailyMissionsTime.write(
        p, daily::formatStamp(
               daily::Stamp::Local(app::AppConfig{}.clockStartUtcTicks - kHour * daily::kTicksPerSecond)));
    for (int slot = 1; slot <= 3; ++slot) {
      keys::dailyMissionId(slot).write(p, slot - 1);
      keys::dailyMissionProgress(slot).write(p, 0);
      keys::dailyMissionClaimed(slot).write(p, 0);
    }
    keys::firstLaunch.write(p, 0);
  };
  const Case cases[] = {
      {"as stored", valid, "", false},
      {"a stamp in words",
       [&](eng::Prefs& p) {
         // Each case first stores a valid set and then spoils one value, so the outcome can be put
         // down to that value alone.
         valid(p);
         p.setString("LastDailyMissionsTime", "yesterday");
       },
       "LastDailyMissionsTime holds", true},
      {"a stamp past 64 bits",
       [&](eng::Prefs& p) {
         valid(p);
         p.setString("LastDailyMissionsTime", "99999999999999999999999");
       },
       "LastDailyMissionsTime holds", true},
      {"a stamp past the year 9999",
       [&](eng::Prefs& p) {
         valid(p);
         // The largest signed 64-bit number. It can be read as a number, unlike the case before,
         // and has to be refused because the date is out of range.
         p.setString("LastDailyMissionsTime", "9223372036854775807");
       },
       "LastDailyMissionsTime holds", true},
      {"an empty stamp",
       [&](eng::Prefs& p) {
         valid(p);
         p.setString("LastDailyMissionsTime", "");
       },
       "LastDailyMissionsTime holds", true},
      {"a stamp stored as a number",
       [&](eng::Prefs& p) {
         // The key exists but holds an int where text is expected. This deals a new set without
         // logging an error, unlike text that cannot be read.
         valid(p);
         p.setInt("LastDailyMissionsTime", 7);
       },
       "", true},
      {"a missing id",
       [&](eng::Prefs& p) {
         valid(p);
         p.deleteKey("DailyMissionId2");
       },
       "GetPrpgression didn't found one daily mission id", true},
      {"an id past the list",
       [&](eng::Prefs& p) {
         valid(p);
         p.setInt("DailyMissionId3", 99);
       },
       "do not fit the mission list", true},
      {"a repeated id",
       [&](eng::Prefs& p) {
         valid(p);
         // Slot 1 already holds id 0. The id is within the list, so only a check for duplicates
         // can turn it down.
         p.setInt("DailyMissionId3", 0);
       },
       "do not fit the mission list", true},
      {"a missing progress",
       [&](eng::Prefs& p) {
         valid(p);
         p.deleteKey("DailyMissionProgress1");
       },
       "GetPrpgression didn't found one progression", true},
      {"a negative progress",
       [&](eng::Prefs& p) {
         valid(p);
         p.setInt("DailyMissionProgress1", -40);
       },
       "GetPrpgression didn't found one progression", true},
  };
  for (const auto& c : cases) {
    // The capture starts before the game is built, because the messages are written while the
    // scene loads.
    eng::LogCapture log;
    DailyGame game(c.store);
    DailyMissions& dm = game.missions();
    if (*c.logged) {
      EXPECT_TRUE(log.contains(c.logged)) << c.name;
    }
    // Only errors that speak of the daily features count, so an unrelated error elsewhere in the
    // game does not fail the case.
    bool errors = false;
    for (auto& line : log.lines())
      errors |= line.level == eng::LogLevel::Error && (line.text.find("Daily") != std::string::npos ||
                                                       line.text.find("daily") != std::string::npos ||
                                                       line.text.find("Prpgression") != std::string::npos);
    EXPECT_EQ(errors, *c.logged != '\0') << c.name;
    EXPECT_EQ(log.contains("ResetMissions called"), c.dealtAnew) << c.name;
    // The valid set and a new deal both hold 0, 1, 2 with no progress, so these checks cannot tell
    // them apart. The logged ResetMissions call above does that.
    EXPECT_EQ(ids(dm), (std::vector<int>{0, 1, 2})) << c.name;
    EXPECT_EQ(game.storedProgress(), (std::vector<int>{0, 0, 0})) << c.name;
    EXPECT_TRUE(game.stamp(keys::lastDailyMissionsTime).local) << c.name << ": a proper stamp is stored";
  }
}

TEST(DailyMissionsStored, AProgressAboveAGoalCompletesTheMissionAtItsGoal) {
  DailyGame game([](eng::Prefs& p) {
    keys::lastDailyMissionsTime.write(
        p, daily::formatStamp(daily::Stamp::Local(app::AppConfig{}.clockStartUtcTicks)));
    for (int slot = 1; slot <= 3; ++slot) {
      keys::dailyMissionId(slot).write(p, slot - 1);
      // Slot 2 in the store is QuestOf(1) in the game. Its progress is far above the goal, but
      // unlike a negative value it is kept and cut down to the goal.
      keys::dailyMissionProgress(slot).write(p, slot == 2 ? 1'000'000 : 0);
      keys::dailyMissionClaimed(slot).write(p, 0);
    }
  });
  DailyMissions& dm = game.missions();
  EXPECT_TRUE(dm.QuestOf(1)->isCompleted);
  EXPECT_EQ(dm.QuestOf(1)->condition.progression, dm.QuestOf(1)->condition.goal);
  EXPECT_EQ(dm.completedCount(), 1);
  // The mission is completed by loading alone and has not been claimed, so the badge must already
  // show at the start.
  EXPECT_TRUE(dm.uiTag->activeSelf());
}

}  // namespace
