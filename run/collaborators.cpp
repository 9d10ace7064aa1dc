// Bridges from the run to the guillotine, the trophy room, the wheels, the
// reward giver, the shop and the screen effects. Each bridge is the one spot
// to change when its collaborator grows the operation it stands in for.
#include "run/collaborators.h"

#include "core/saved_state.h"
#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "run/run_helpers.h"

namespace run {

std::optional<BossRecord> currentBoss(const GameController& gc) {
  // The guillotine keeps the boss names by id until the trophy room keeps the
  // boss list; without that list there is no rarity (-1: no rarity shout).
  if (!gc.guillotine) return std::nullopt;
  const int id = gc.guillotine->bossId;
  const auto& names = gc.guillotine->bossNames;
  if (id < 0 || static_cast<std::size_t>(id) >= names.size()) return std::nullopt;
  return BossRecord{names[static_cast<std::size_t>(id)], -1};
}

int currentBossId(const GameController& gc) {
  // The guillotine draws its boss from the trophy room; its id is the trophy room's selection.
  return gc.guillotine && gc.guillotine->bossId >= 0 ? gc.guillotine->bossId : 0;
}

void requestSalute(GameController&, int) {
  // The confetti bursts come with the screen effects.
}

eng::Color bossWheelColor(const GameController&, int) {
  // The sector colours come with the boss wheel.
  return eng::Color::white();
}

void giveMoney(GameController& gc, int money) {
  // The reward giver pays through the same money path.
  gc.GainMoney(money);
}

void resetMissions(GameController&) {
  // Drawing a new set of missions comes with the daily missions.
}

bool wearingFullSkin(const GameController& gc) {
  // A stored full skin is what the outfit puts on instead of the pieces.
  return gc.world().prefs().getString(keys::currentItem(0).name, "Default") != "Default";
}

void refreshShopBuyButton(GameController&) {
  // The shop's selected item and buy button come with the shop pages.
}

void turnShopPage(GameController&, bool) {
  // Page turning comes with the shop pages.
}

void enableBossWheel(GameController&) {
  // The wheel's spin comes with the boss wheel.
}

void addRainbow(eng::Object&) {
  // The hue cycling of bonus shouts comes with the text effects.
}

void shakeCamera(GameController&, float, float) {
  // The shake component of the guillotine's camera comes with the screen effects.
}

bool bladeExploded(const GameController& gc) {
  return gc.guillotine && gc.guillotine->blade && gc.guillotine->blade->exploded;
}

}  // namespace run
