// Bridges from the run to the guillotine, the trophy room, the wheels, the
// reward giver, the shop and the screen effects. Each bridge is the one spot
// to change when its collaborator grows the operation it stands in for.
#include "run/collaborators.h"

#include "core/wallet.h"
#include "daily/daily_missions.h"
#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "progression/reward_giver.h"
#include "progression/trophies_controller.h"
#include "run/run_helpers.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"
#include "ui/camera_shake.h"
#include "ui/rainbow_text_controller.h"
#include "ui/salute_particles_controller.h"

namespace run {

std::optional<BossRecord> currentBoss(const GameController& gc) {
  const int id = currentBossId(gc);
  if (gc.trophies && id >= 0 && static_cast<std::size_t>(id) < gc.trophies->bosses.size()) {
    const auto& boss = gc.trophies->bosses[static_cast<std::size_t>(id)];
    return BossRecord{boss.name, boss.rarity};
  }
  // Without the trophy room's list the guillotine's names serve, with no rarity (-1: no rarity shout).
  if (!gc.guillotine || id < 0 || static_cast<std::size_t>(id) >= gc.guillotine->bossNames.size())
    return std::nullopt;
  return BossRecord{gc.guillotine->bossNames[static_cast<std::size_t>(id)], -1};
}

int currentBossId(const GameController& gc) {
  // The boss the guillotine was built and named for; the trophy room's pick when it has none.
  if (gc.guillotine && gc.guillotine->bossId >= 0) return gc.guillotine->bossId;
  return gc.trophies ? gc.trophies->selectedRandomBossId : 0;
}

void requestSalute(GameController& gc, int bursts) {
  if (gc.saluteParticles) gc.saluteParticles->RequestSalute(bursts);
}

void giveMoney(GameController& gc, int money) {
  // The reward giver pays through the same money path.
  if (gc.rewardGiver)
    gc.rewardGiver->GiveMoney(money);
  else
    gc.GainMoney(money);
}

void resetMissions(GameController& gc) {
  if (gc._dailyMissions) gc._dailyMissions->ResetMissions();
}

void refreshShopBuyButton(GameController& gc) {
  shop::ShopManager* shop = gc.shopManager.get();
  const shop::ShopBase* page = shop ? shop->currentShop.get() : nullptr;
  if (!page || !page->hasItem(page->selectedItem) || !shop->buyBtn) return;
  if (gc.wallet().balance() >= page->items[static_cast<std::size_t>(page->selectedItem)].price)
    if (auto* button = shop->buyBtn->getComponent<eng::ui::Button>()) button->setInteractable(true);
}

void turnShopPage(GameController& gc, bool next) {
  if (!gc.shopManager) return;
  if (next)
    gc.shopManager->OnNextShopClicked();
  else
    gc.shopManager->OnPrevShopClicked();
}

void addRainbow(eng::Object& shoutText) { shoutText.addComponent<ui::RainbowTextController>(); }

void shakeCamera(GameController& gc, float duration, float amount) {
  if (gc.guillotine && gc.guillotine->camShake) gc.guillotine->camShake->Shake(duration, amount, false);
}

bool bladeExploded(const GameController& gc) {
  return gc.guillotine && gc.guillotine->blade && gc.guillotine->blade->exploded;
}

}  // namespace run
