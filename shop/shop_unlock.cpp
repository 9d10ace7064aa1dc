// Unlocking: buying the selected item, the random unlock with its animation,
// and the follow reward of the two social networks.
#include <algorithm>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/platform_hooks/url_opener.h"
#include "progression/mission_counter.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"
#include "shop/shop_tuning.h"
#include "shop/shop_ui_helpers.h"
#include "ui/toast.h"

namespace shop {

namespace keys = core::keys;
using core::gameSession;

// With no page on show every id counts as locked, so a caller that goes on to use the page must
// check for it itself.
bool ShopManager::IsItemLocked(int id) const {
  const ShopBase* shown = currentShop.get();
  return !shown || !shown->isUnlocked(id);
}

std::vector<int> ShopManager::GetLockedItems() const {
  std::vector<int> locked;
  const ShopBase* shown = currentShop.get();
  if (!shown) return locked;
  const bool followPage = followStateOf(shown) != 0;
  for (int i = 0; i < shown->itemCount(); ++i) {
    if (followPage && i == kFollowItem) continue;  // only following unlocks it
    if (IsItemLocked(i)) locked.push_back(i);
  }
  return locked;
}

// Buys whatever is selected on the page. A random unlock pays GETRANDOMPRICE instead of the item's
// own price, and relies on the drawn item having been selected first.
void ShopManager::OnBuyClicked(bool isGetRandom) {
  ensureCreated();
  ShopBase* shown = currentShop.get();
  const int id = shown ? shown->selectedItem : -1;
  // An item already owned is never paid for again (a second random draw may land on one).
  if (shown && shown->hasItem(id) && IsItemLocked(id)) {
    const int price = isGetRandom ? GETRANDOMPRICE : shown->items[static_cast<std::size_t>(id)].price;
    // The money is taken first; if spend refuses, the item stays locked and no notice shows.
    if (gameSession(world()).wallet.spend(price)) {
      UnlockItem(id);
      if (toast) toast->Show(kPurchasedNotice);
    }
  }
  // Runs whether or not anything was bought, as a purchase changes both the balance and the list
  // of locked items.
  SetRandomBtn();
}

void ShopManager::UnlockItem(int itemId) {
  ensureCreated();
  if (ShopBase* shown = currentShop.get()) unlockOnPage(*shown, itemId);
}

// Records the unlock under the item's id, but equips the item only when its page is the one on
// show: a follow reward may arrive after the player has turned the page.
void ShopManager::unlockOnPage(ShopBase& shopPage, int itemId) {
  if (!shopPage.hasItem(itemId)) return;
  keys::itemUnlocked(shopPage.itemId(itemId)).write(world().prefs(), 1);
  eng::Log::info("MONEY : set new current to : " + std::to_string(gameSession(world()).wallet.balance()));
  PlayBuyParticles();
  if (&shopPage == currentShop.get())
    SetEquipedItem(shopPage.itemId(itemId), shopPage.items[static_cast<std::size_t>(itemId)].type, false,
                   false);
  shopPage.SetMeshMaterial(itemId);
  if (dailyMissions) dailyMissions->ProgressByType(progression::QuestCondition::Type::Shop, 1);
}

void ShopManager::SetRandomBtn() {
  ensureCreated();
  const ShopBase* shown = currentShop.get();
  // The first item's type stands for the whole page, so a page that starts with a skin gets no
  // random button.
  const bool pieces = shown && shown->itemCount() > 0 && shown->items.front().type != ShopItem::Type::Skin;
  show(getRandomBtn, pieces && !GetLockedItems().empty());
  // More than the price less one means at least the price: 199999 fails, 200000 passes.
  const bool affordable = gameSession(world()).wallet.balance() > GETRANDOMPRICE - 1;
  shop::setInteractable(getRandomBtn, affordable);
  shop::setAnimating(getRandomBtn, affordable);
}

void ShopManager::OnRandomClicked() {
  ensureCreated();
  startRoutine(RandomSelectionAnimation());
}

eng::Routine ShopManager::RandomSelectionAnimation() {
  // The list is taken once, so the flashes and the draw choose from the same items even if one is
  // unlocked meanwhile; OnBuyClicked then declines to sell an owned one.
  const std::vector<int> locked = GetLockedItems();
  if (locked.empty()) co_return;
  const eng::Ref<ShopBase> drawnOn = currentShop;
  const int count = static_cast<int>(locked.size());
  for (int flash = 0; flash < tuning::kRandomFlashes; ++flash) {
    const int id = locked[static_cast<std::size_t>(world().random().range(0, count))];
    eng::Object* frame = nullptr;
    if (ShopBase* shown = drawnOn.get())
      if (eng::Object* tile = shown->object().child(static_cast<std::size_t>(id))) frame = tile->child(2);
    eng::Ref<eng::Object> frameRef = frame;
    if (frame) frame->setActive(true);
    co_await eng::wait(tuning::kRandomFlashTime);
    // The frame is put out unless its tile is the selected one. This comes before the page check,
    // so a frame lit on a page the player has just left goes out too.
    if (frameRef && drawnOn && id != drawnOn->selectedItem) frameRef->setActive(false);
    // The draw belongs to the page it started on: a page turn meanwhile calls it off, unpaid.
    if (!drawnOn || drawnOn != currentShop) co_return;
  }
  const int drawn = locked[static_cast<std::size_t>(world().random().range(0, count))];
  startRoutine(UnlockByRandom(drawn));
}

eng::Routine ShopManager::UnlockByRandom(int id) {
  const eng::Ref<ShopBase> drawnOn = currentShop;
  if (!drawnOn) co_return;
  if (id != drawnOn->selectedItem) OnItemClicked(id);
  co_await eng::endOfFrame();
  // If the page or the selection changed during that frame, OnBuyClicked would pay for a different
  // item, so the draw ends here unpaid.
  if (drawnOn != currentShop || drawnOn->selectedItem != id) co_return;
  OnBuyClicked(true);
  co_await eng::endOfFrame();
  if (drawnOn == currentShop) SetSelection(id, true);
}

eng::Routine ShopManager::unlockSocialItem(int followState) {
  if (followState != 1 && followState != 2) co_return;
  const std::string& link = followState == 1 ? socialLinkA : socialLinkB;
  if (auto* urls = world().findModule<eng::UrlOpener>())
    urls->openUrl(link);
  else
    eng::Log::error("unlockSocialItem: no way to open " + link);
  // Remembered before the wait, because currentShop may change during it.
  const eng::Ref<ShopBase> followedOn = currentShop;
  co_await eng::wait(tuning::kFollowUnlockDelay);
  // The reward is the follow item of the page the player followed from, whatever page shows now;
  // a second tap while the first is under way unlocks nothing more.
  if (ShopBase* p = followedOn.get())
    if (!p->isUnlocked(kFollowItem)) unlockOnPage(*p, kFollowItem);
  // The follow is recorded even when the page is gone or its item was already unlocked.
  auto& prefs = world().prefs();
  if (followState == 1) {
    keys::isFollowFB.write(prefs, 1);
    isFollowFB = true;
  } else {
    keys::isFollowInsta.write(prefs, 1);
    isFollowInsta = true;
  }
  SetFollowImage();
}

}  // namespace shop
