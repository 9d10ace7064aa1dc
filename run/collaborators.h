// The run's calls into controllers that other parts of the game own, in one
// place. Where a collaborator does not offer an operation yet, the bridge
// here does the least that keeps the run sound (and says so).
#pragma once
#include <optional>
#include <string>

#include "run/game_controller.h"

namespace run {

struct BossRecord {
  std::string name;
  int rarity = 0;
};

// The boss of the current boss step, as the trophy room lists it.
std::optional<BossRecord> currentBoss(const GameController& gc);
// The id of the boss the current boss step was built for.
int currentBossId(const GameController& gc);
// Celebration bursts.
void requestSalute(GameController& gc, int bursts);
// Pays money through the reward giver (particles, missions, the whole money path).
void giveMoney(GameController& gc, int money);
// Draws a new set of daily missions.
void resetMissions(GameController& gc);
// After a money video is asked for in the shop: the buy button is enabled
// when the stored money covers the selected item's price.
void refreshShopBuyButton(GameController& gc);
// Turns the shop to its next or previous page.
void turnShopPage(GameController& gc, bool next);
// Starts a rainbow cycle on a shout's text.
void addRainbow(eng::Object& shoutText);

}  // namespace run
