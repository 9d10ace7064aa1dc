// Daily login rewards in the running game: the first claim, a claim a day,
// the streak's break after two days, a clock set back, the calendar starting
// over after its last day, the day buttons' colours and bad stored values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/daily_content.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "run/money_display.h"
#include "tests/daily/daily_fixture.h"

namespace keys = core::keys;
using daily::DailyRewards;

namespace {

using dailytest::DailyGame;
using dailytest::kDay;
using dailytest::kHour;

// The day counts from 0 and wraps by the number of prizes, so with 7 prizes day 7 gives prize 0
// again. A negative day must not be passed: the cast to an unsigned size would turn it into a huge
// index before the modulo.
int prizeMoney(int day) {
  const auto& prizes = content::dailyRewardPrizes();
  return prizes[static_cast<std::size_t>(day) % prizes.size()].money;
}

// Reads the disabled colour of each button, in calendar order, since that is where the tests
// expect the state of a day to show.
std::vector<eng::Color> dayColors(DailyRewards& dr) {
  std::vector<eng::Color> colors;
  for (auto& b : dr.dayButtons) colors.push_back(b->disabledColor());
  return colors;
}

// The row as the player sees it: c claimed, a available, x closed.
std::string row(DailyRewards& dr) {
  // The colours are compared exactly, so a button caught in the middle of a fade matches none of
  // the three and gives '?'. Tests that read a freshly claimed day let 2.5 seconds pass first.
  std::string r;
  for (auto& c : dayColors(dr))
    r += c == dr.colorClaimed ? 'c' : c == dr.colorAvailable ? 'a' : c == dr.colorClosed ? 'x' : '?';
  return r;
}

TEST(DailyRewardsStreak, ANewPlayersRewardIsPaidWhenThePanelOpens) {
  DailyGame game;
  DailyRewards& dr = game.rewards();
  EXPECT_TRUE(dr.uiTag->activeSelf()) << "the badge shows at start";
  EXPECT_TRUE(dr.isNewAvailable());
  EXPECT_EQ(row(dr), "axxxxxx");
  // The balance is read before the click because opening the panel is itself the claim; there is
  // no separate claim button to press.
  const int money = game.money();
  game.click("DailyButton");
  EXPECT_TRUE(dr.panel->activeSelf());
  EXPECT_FALSE(game.gc().menuUI->activeSelf());
  EXPECT_EQ(game.money(), money + prizeMoney(0));
  EXPECT_EQ(keys::unlockedDay.read(game.prefs()), 1);
  // The stamp must not lie in the future and may be at most a thirtieth of a second old, which
  // ties it to the moment of payment and not to the start of the game.
  const daily::Stamp claimed = game.stamp(keys::lastDailyRewardTime);
  EXPECT_TRUE(claimed.local);
  EXPECT_LE(claimed.utcTicks, game.nowTicks());
  EXPECT_GE(claimed.utcTicks, game.nowTicks() - platform::kTicksPerSecond / 30) << "dated as it was paid";
  EXPECT_FALSE(dr.uiTag->activeSelf());
  EXPECT_EQ(game.gc().moneyDisplay()->collectedSpot()->position(), dr.panelMoneySpot)
      << "the money flies to the panel";

  // The claimed day fades to its colour; the countdown runs from 24 hours.
  game.seconds(2.5f);
  EXPECT_EQ(row(dr), "cxxxxxx");
  // rfind with position 0 is a starts-with check. The last digit of the seconds is left open, so
  // 23h 59m 50s to 59s pass and the exact number of frames run does not matter.
  EXPECT_EQ(game.text(dr.remainingTimerPanel).rfind("Next daily reward in 23h 59m 5", 0), 0u)
      << game.text(dr.remainingTimerPanel);
  // "Next daily reward in " is 21 characters long, so the rest of the panel's text is the bare
  // time, which the menu must show unchanged.
  EXPECT_EQ(game.text(dr.remainingTimerMain), game.text(dr.remainingTimerPanel).substr(21))
      << "the menu shows the same countdown";

  game.click("DailyRewardsPanel/CloseButton");
  EXPECT_FALSE(dr.panel->activeSelf());
  EXPECT_TRUE(game.gc().menuUI->activeSelf());
}

// Checks the refusal twice: at once in the same session, and after a restart 23 hours later, when
// the answer has to come from the stored stamp. About 24 - 23 = 1 hour is then left, less the few
// seconds already played, hence 0h 59m 5x.
TEST(DailyRewardsStreak, OpeningThePanelTwiceWithinADayPaysOnce) {
  DailyGame game;
  game.click("DailyButton");
  game.click("DailyRewardsPanel/CloseButton");
  const int money = game.money();
  game.click("DailyButton");
  game.click("DailyRewardsPanel/CloseButton");
  EXPECT_EQ(game.money(), money);
  game.comeBackAfter(23 * kHour);
  EXPECT_FALSE(game.rewards().uiTag->activeSelf());
  game.frames(10);
  game.click("DailyButton");
  EXPECT_EQ(game.money(), money);
  EXPECT_EQ(keys::unlockedDay.read(game.prefs()), 1);
  EXPECT_EQ(game.text(game.rewards().remainingTimerPanel).rfind("Next daily reward in 0h 59m 5", 0), 0u)
      << game.text(game.rewards().remainingTimerPanel);
}

TEST(DailyRewardsStreak, TheTimeSinceTheLastClaimDecidesTheNextReward) {
  struct Case {
    const char* name;
    std::int64_t away;
    bool available;
    // -1 stands for no payment. It must not reach prizeMoney, so the check of the balance below
    // tests available first.
    int nextDay;  // the day paid on opening, from 0
  } cases[] = {
      {"23 hours later", 23 * kHour, false, -1},
      {"30 hours later", 30 * kHour, true, 1},
      {"47 hours later", 47 * kHour, true, 1},
      {"50 hours later: the streak restarts", 50 * kHour, true, 0},
  };
  for (const auto& c : cases) {
    DailyGame game;
    game.click("DailyButton");  // day 1
    game.click("DailyRewardsPanel/CloseButton");
    game.comeBackAfter(c.away);
    DailyRewards& dr = game.rewards();
    EXPECT_EQ(dr.isNewAvailable(), c.available) << c.name;
    EXPECT_EQ(dr.uiTag->activeSelf(), c.available) << c.name << ": the badge says so";
    // A broken streak is wiped as the game comes back, before the panel is opened: the day returns
    // to 0 and the stamp to "0", the text for never.
    if (c.nextDay == 0) {
      EXPECT_EQ(keys::unlockedDay.read(game.prefs()), 0) << c.name;
      EXPECT_EQ(keys::lastDailyRewardTime.read(game.prefs()), "0") << c.name;
    }
    if (c.available) {
      EXPECT_EQ(row(dr), c.nextDay == 0 ? "axxxxxx" : "caxxxxx") << c.name;
    }
    const int money = game.money();
    game.click("DailyButton");
    EXPECT_EQ(game.money(), money + (c.available ? prizeMoney(c.nextDay) : 0)) << c.name;
    // After a payment the stored day is one past the index paid: index 1 at 30 hours stores 2,
    // index 0 after the restart stores 1. Without a payment the 1 from the first claim stays.
    EXPECT_EQ(keys::unlockedDay.read(game.prefs()), c.available ? c.nextDay + 1 : 1) << c.name;
  }
}

// One hour back makes the time since the claim -1 hour, so 24 - (-1) = 25 hours remain, shown as
// 24h 59m 5x. The claim is neither lost nor paid again.
TEST(DailyRewardsStreak, AClockSetBackMakesTheNextRewardComeLater) {
  DailyGame game;
  game.click("DailyButton");
  game.click("DailyRewardsPanel/CloseButton");
  game.comeBackAfter(-kHour);
  DailyRewards& dr = game.rewards();
  EXPECT_FALSE(dr.isNewAvailable());
  EXPECT_LT(dr.secondsSinceLast(), 0);
  game.click("DailyButton");
  EXPECT_EQ(game.text(dr.remainingTimerPanel).rfind("Next daily reward in 24h 59m 5", 0), 0u)
      << game.text(dr.remainingTimerPanel);
  game.click("DailyRewardsPanel/CloseButton");
  // A day later on the set-back clock, the reward still waits an hour.
  game.comeBackAfter(kDay);
  EXPECT_FALSE(game.rewards().isNewAvailable());
  // The moves add up to -1 + 24 + 1 hours and 60 seconds, so the claim is now just over 24 hours
  // old; the extra minute keeps the check clear of the exact limit.
  game.comeBackAfter(kHour + 60);
  EXPECT_TRUE(game.rewards().isNewAvailable());
}

TEST(DailyRewardsCalendar, AfterTheLastDayTheCalendarStartsOver) {
  const int days = static_cast<int>(content::dailyRewardPrizes().size());
  DailyGame game;
  for (int day = 0; day < days; ++day) {
    // 25 hours is past the 24-hour wait and well inside the 48 hours that keep the streak, so each
    // round claims the next day.
    if (day > 0) game.comeBackAfter(25 * kHour);
    const int money = game.money();
    game.click("DailyButton");
    EXPECT_EQ(game.money(), money + prizeMoney(day)) << "day " << day + 1;
    game.click("DailyRewardsPanel/CloseButton");
  }
  EXPECT_EQ(keys::itemUnlocked(content::dailyRewardPrizes().back().item).read(game.prefs()), 1)
      << "the last day's item is unlocked";
  game.seconds(2.5f);
  EXPECT_EQ(row(game.rewards()), std::string(static_cast<std::size_t>(days), 'c')) << "a whole turn claimed";
  // The reload makes the row come from the stored values, not from colours left by the fade. Day 7
  // of 7 is the delicate one: 7 % 7 is 0, the same as an untouched calendar, yet the row must stay
  // all claimed until the next reward is due.
  game.reload();
  EXPECT_EQ(row(game.rewards()), std::string(static_cast<std::size_t>(days), 'c'));

  game.comeBackAfter(25 * kHour);
  DailyRewards& dr = game.rewards();
  EXPECT_EQ(row(dr), "a" + std::string(static_cast<std::size_t>(days - 1), 'x')) << "the next turn";
  const int money = game.money();
  game.click("DailyButton");
  EXPECT_EQ(game.money(), money + prizeMoney(0));
  // The stored day is not wrapped: with 7 prizes the eighth claim stores 8 while paying prize 0.
  EXPECT_EQ(keys::unlockedDay.read(game.prefs()), days + 1) << "the streak goes on";
}

TEST(DailyRewardsMenu, TheMenuCountdownPulsesOnlyWhileARewardWaits) {
  DailyGame game;
  DailyRewards& dr = game.rewards();
  auto* pulse = dr.remainingTimerMain->object().getComponent<eng::Animator>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(pulse->isPlaying());
  game.click("DailyButton");
  EXPECT_FALSE(pulse->isPlaying());
  // Stopping the pulse partway could leave the text enlarged, so the scale must be back at one.
  EXPECT_EQ(dr.remainingTimerMain->object().localScale(), eng::Vec3::one());
  game.comeBackAfter(kHour);
  game.frames(1);
  EXPECT_FALSE(game.rewards().remainingTimerMain->object().getComponent<eng::Animator>()->isPlaying());
  // Together with the hour before, 25 hours have passed since the claim, so a reward waits again.
  // The animator is fetched anew after each return.
  game.comeBackAfter(kDay);
  game.frames(1);
  EXPECT_TRUE(game.rewards().remainingTimerMain->object().getComponent<eng::Animator>()->isPlaying());
}

// Day 3 is stored beside each bad stamp, so paying day 1 proves that the day was dropped together
// with the stamp. The negative day has a good stamp, 30 hours old, which would otherwise carry the
// streak on.
TEST(DailyRewardsStored, WhatTheGameDidNotWriteStartsANewStreak) {
  struct Case {
    const char* name;
    const char* stamp;
    int day;
    const char* logged;
  } cases[] = {
      {"a stamp in words", "last tuesday", 3, "LastDailyRewardTime holds"},
      {"a stamp past 64 bits", "123456789012345678901234567890", 3, "LastDailyRewardTime holds"},
      {"a negative day", nullptr, -5, "below 0"},
  };
  for (const auto& c : cases) {
    // The capture has to exist before the game is built, since the message is expected from the
    // start itself.
    eng::LogCapture log;
    DailyGame game([&](eng::Prefs& p) {
      if (c.stamp)
        p.setString("LastDailyRewardTime", c.stamp);
      else
        keys::lastDailyRewardTime.write(
            p, daily::formatStamp(daily::Stamp::Local(app::AppConfig{}.clockStartUtcTicks -
                                                      30 * kHour * platform::kTicksPerSecond)));
      p.setInt("_unlockedDay", c.day);
    });
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
    DailyRewards& dr = game.rewards();
    EXPECT_TRUE(dr.isNewAvailable()) << c.name;
    const int money = game.money();
    game.click("DailyButton");
    EXPECT_EQ(game.money(), money + prizeMoney(0)) << c.name << ": day 1 is paid";
    EXPECT_EQ(keys::unlockedDay.read(game.prefs()), 1) << c.name;
    EXPECT_TRUE(game.stamp(keys::lastDailyRewardTime).local) << c.name;
  }
}

}  // namespace
