// Turning pages: the arrows and swipes, the slide of the whole strip, and what
// changes with the page on show (title, arrows, bullets, follow label, tiles).
#include <algorithm>

#include "platform/services.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"
#include "shop/shop_tuning.h"
#include "shop/shop_ui_helpers.h"

namespace shop {

void ShopManager::OnNextShopClicked() {
  ensureCreated();
  // A press while a page still slides is dropped, since a second slide would start from half-way
  // positions.
  if (isShopMoving > 0 || !currentShop) return;
  if (auto* haptics = platform::services(world()).haptics.get()) haptics->selection();
  SwitchShop(currentShop->nextShop, false);
}

void ShopManager::OnPrevShopClicked() {
  ensureCreated();
  if (isShopMoving > 0 || !currentShop) return;
  if (auto* haptics = platform::services(world()).haptics.get()) haptics->selection();
  SwitchShop(currentShop->prevShop, true);
}

void ShopManager::SwitchShop(const eng::Ref<eng::Object>& target, bool toLeft) {
  ShopBase* next = target ? target->getComponent<ShopBase>() : nullptr;
  if (!next || !currentShop || isShopMoving > 0) return;
  const eng::Vec3 here = currentShop->object().localPosition();
  // The target is placed before the slides start, because MoveShops takes its start from where the
  // page then stands. Going left from a page at (8, 0, 17), the target is put at (4, 0, 8.5), and
  // one step of (4, 0, 8.5) brings it to (8, 0, 17).
  target->setLocalPosition(toLeft ? here - tuning::kPageStep : here + tuning::kPageStep);
  target->setActive(true);
  for (auto& p : shops)
    if (p) startRoutine(MoveShops(p, toLeft));
  // These two calls run while currentShop is still the old page; the calls after the switch, such
  // as SetFollowImage, read the new one.
  SetSelection(currentShop->selectedItem, false);
  RemoveLockedItems();
  currentShop = next;
  next->selectedItem = -1;
  SetFollowImage();
  SetupButtonsCallbacks(true);
  SetShopSubTile();
  const int shopId = pageIndex(next);
  for (std::size_t b = 0; b < shopBullets.size(); ++b)
    shop::setInteractable(shopBullets[b], static_cast<int>(b) == shopId);
  PreselectEquippedItem(shopId, false);
  ShowItemNumber();
  SetRandomBtn();
}

eng::Routine ShopManager::MoveShops(eng::Ref<eng::Object> pageObject, bool toLeft) {
  if (!pageObject) co_return;
  const eng::Ref<ShopManager> self = this;
  // Counts this page's slide; paging stays shut until each page's routine has taken its count
  // back.
  isShopMoving += 1;
  const eng::Vec3 start = pageObject->localPosition();
  const eng::Vec3 destination = toLeft ? start + tuning::kPageStep : start - tuning::kPageStep;
  float t = 0;
  float speed = tuning::kSlideSpeed;
  while (pageObject && eng::distance(pageObject->localPosition(), destination) > 1e-4f) {
    // Once t reaches 1 the page is put exactly on the destination, which ends the loop at the next
    // check.
    pageObject->setLocalPosition(t >= 1 ? destination : eng::lerp(start, destination, eng::clamp01(t)));
    co_await eng::endOfFrame();
    if (!self) co_return;
    // The speed starts at 8 and loses 0.1 each frame down to 1, so the slide eases out: after 30
    // frames it is 5.
    t += world().time().deltaTime * speed;
    speed = std::max(tuning::kSlideMinSpeed, speed - tuning::kSlideSlowdown);
  }
  if (pageObject) {
    pageObject->setLocalPosition(destination);
    // The page slid out of sight is put away.
    if (!currentShop || &currentShop->object() != pageObject.get()) pageObject->setActive(false);
  }
  isShopMoving -= 1;
}

void ShopManager::SetFollowImage() {
  if (!followImage) return;
  const ShopBase* shown = currentShop.get();
  const int followState = followStateOf(shown);
  // The label shows only on a follow page that has the follow item, and only while that item is
  // locked.
  if (followState == 0 || shown->isUnlocked(kFollowItem) || !shown->hasItem(kFollowItem)) {
    followImage->setActive(false);
    return;
  }
  followImage->setActive(true);
  applySprite(*followImage, followState == 1 ? labelSocialA : labelSocialB);
}

}  // namespace shop
