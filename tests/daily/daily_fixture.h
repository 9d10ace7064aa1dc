// The whole game for the daily features' tests, with the wall clock in hand:
// the clock jumps as a player's day passes, and the game scene reloads as
// the game reloads it after a run.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/saved_state.h"
#include "daily/daily_missions.h"
#include "daily/daily_rewards.h"
#include "daily/time_stamp.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "progression/quest.h"
#include "run/game_controller.h"
#include "services/clocks.h"
#include "tests/support/game_fixture.h"

namespace dailytest {

inline constexpr std::int64_t kHour = 3600;
inline constexpr std::int64_t kDay = 86400;

inline int framesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

class DailyGame {
 public:
  // The store is set up before the game scene reads it.
  explicit DailyGame(std::function<void(eng::Prefs&)> before = nullptr)
      : game_("", [before](eng::World& w) {
          if (before) before(w.prefs());
        }) {
    game_.untilGameScene();
  }

  test::GameApp& app() { return game_; }
  eng::World& world() { return game_.world(); }
  eng::Prefs& prefs() { return game_.prefs(); }
  run::GameController& gc() { return game_.gc(); }
  daily::DailyMissions& missions() { return *gc().getComponent<daily::DailyMissions>(); }
  daily::DailyRewards& rewards() { return *gc().getComponent<daily::DailyRewards>(); }
  void frames(int n) { game_.frames(n); }
  void seconds(float s) { game_.frames(framesFor(s)); }
  void click(const std::string& name) { game_.click(name); }
  int money() { return gc().wallet().balance(); }

  services::SimulatedClock& clock() {
    return *dynamic_cast<services::SimulatedClock*>(platform::services(world()).clock.get());
  }
  std::int64_t nowTicks() { return clock().utcTicks(); }
  // The wall clock moves; the game notices at its next load of the game scene.
  void jump(std::int64_t seconds) { clock().jump(seconds); }
  // Reloads the game scene, as every way back from a run does.
  void reload() {
    eng::Ref<run::GameController> old = &gc();
    gc().Restart();
    for (int i = 0; i < 120 && (old || !run::findGameController(world())); ++i) frames(1);
    ASSERT_FALSE(old) << "the reload made a fresh controller";
  }
  // The wall clock jumps, then the scene reloads: the player comes back later.
  void comeBackAfter(std::int64_t seconds) {
    jump(seconds);
    reload();
  }

  // The stored moment, decoded.
  daily::Stamp stamp(const core::StringKey& key) {
    auto s = daily::parseStamp(key.read(prefs()));
    EXPECT_TRUE(s.has_value()) << key.name << " holds " << key.read(prefs());
    return s.value_or(daily::Stamp::Never());
  }
  std::vector<int> storedIds() { return storedSlots(core::keys::dailyMissionId); }
  std::vector<int> storedProgress() { return storedSlots(core::keys::dailyMissionProgress); }
  std::vector<int> storedClaims() { return storedSlots(core::keys::dailyMissionClaimed); }
  std::string text(const eng::Ref<eng::ui::Text>& t) { return t ? t->text : std::string("(no text)"); }

 private:
  std::vector<int> storedSlots(core::BuiltIntKey (*key)(int)) {
    std::vector<int> v;
    for (int slot = 1; slot <= 3; ++slot) v.push_back(key(slot).read(prefs()));
    return v;
  }
  test::GameApp game_;
};

// A mission for the tests' own lists.
inline progression::Quest mission(progression::QuestCondition::Type type, int goal, int money = 0,
                                  int levels = 0, std::string item = "") {
  progression::Quest q;
  q.description = "test mission";
  q.condition.type = type;
  q.condition.goal = goal;
  q.moneyReward = money;
  q.levelReward = levels;
  q.itemReward = std::move(item);
  return q;
}

// Deals the given missions (the first three of a starting list) as today's set.
inline void dealOwn(daily::DailyMissions& dm, std::vector<progression::Quest> list) {
  dm.startingMissions = std::move(list);
  dm.ResetMissions();
}

}  // namespace dailytest
