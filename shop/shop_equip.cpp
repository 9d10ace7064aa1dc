// Trying items on: a tap on a tile, the equip rules for full skins and pieces,
// and the buy button's two modes (buy, follow) for a locked item on show.
#include "core/game_session.h"
#include "core/money_text.h"
#include "core/saved_state.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shop/item_ids.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"
#include "shop/shop_tuning.h"
#include "shop/shop_ui_helpers.h"

namespace shop {

namespace keys = core::keys;

// Taps are ignored while pages slide. A tap on the selected tile takes the piece off again in
// favour of the type's default; a tap on another tile shows that item, saved as worn only when it
// is unlocked.
void ShopManager::OnItemClicked(int i) {
  ensureCreated();
  if (isShopMoving != 0) return;
  ShopBase* shown = currentShop.get();
  if (!shown || !shown->hasItem(i)) return;
  const std::string id = shown->itemId(i);
  const bool unlocked = shown->isUnlocked(i);
  const ShopItem::Type type = shown->items[static_cast<std::size_t>(i)].type;
  SetSelection(shown->selectedItem, false);
  if (i == shown->selectedItem) {
    SetEquipedItem(std::string(shop::kDefaultId), type, false, false);
    shown->selectedItem = -1;
    ShowItemNumber();
    return;
  }
  // Set before SetEquipedItem, whose buy mode ends in RefreshBuyButton, and that reads the price
  // through selectedItem.
  shown->selectedItem = i;
  SetEquipedItem(id, type, !unlocked, false);
  // Comes after SetEquipedItem, which clears the tile stored as worn: when that is tile i itself,
  // an earlier mark would be switched off again.
  SetSelection(i, true);
  ShowItemNumber();
}

// Counts from 1 for the player: selectedItem 2 on a page of 12 reads "3/12".
void ShopManager::ShowItemNumber() {
  const ShopBase* shown = currentShop.get();
  const bool picked = shown && shown->selectedItem >= 0;
  if (itemText)
    itemText->text =
        picked ? std::to_string(shown->selectedItem + 1) + "/" + std::to_string(shown->itemCount()) : "";
  if (itemIcon) {
    itemIcon->setActive(picked);
    if (picked) applySprite(*itemIcon, shown->subtitleIcon);
  }
}

void ShopManager::UnEquipPieces() {
  auto& prefs = world().prefs();
  for (const core::ItemKind& kind : core::kItemKinds)
    if (kind.type != ShopItem::Type::Skin) keys::currentItem(kind.type).write(prefs, shop::kDefaultId);
}

// Wears or previews an item. "Arms_3" splits into index 3 and its page; "Default" has index -1 and
// is handled by the page on show. An unlocked or default piece is stored as worn, while a locked
// one is only put on the hand in the locked material, and the stored id of its type stays.
void ShopManager::SetEquipedItem(const std::string& requested, ShopItem::Type itemType, bool locked,
                                 bool init) {
  ensureCreated();
  if (!core::validItemType(itemType)) {
    eng::Log::error("SetEquipedItem: no item type " + std::to_string(static_cast<int>(itemType)));
    return;
  }
  auto& prefs = world().prefs();
  // An id that names no tile of a page stands for the type's default.
  std::string itemName = requested;
  int index = GetItemIndex(itemName);
  ShopBase* owner = itemName == shop::kDefaultId ? currentShop.get() : page(GetItemShopId(itemName));
  if (owner) owner->ensureItems();
  if (itemName != shop::kDefaultId && (!owner || !owner->hasItem(index))) {
    eng::Log::error("SetEquipedItem: \"" + itemName + "\" names no shop item; the default is worn");
    itemName = std::string(shop::kDefaultId);
    index = -1;
    owner = currentShop.get();
    locked = false;
  }

  // Only a pick from the page clears the worn item's tile; with init the marks are left alone. A
  // worn item from another page has no tile here, hence the page check.
  if (index >= 0 && !init) {
    const std::string worn = keys::currentItem(itemType).read(prefs);
    if (GetItemShopId(worn) == pageIndex(currentShop.get()) && worn != shop::kDefaultId)
      SetSelection(GetItemIndex(worn), false);
  }
  skin = findSkin();

  if (itemType != ShopItem::Type::Skin && isWearingFullSkin) {
    // Leaving a full skin: every piece goes back to its default, the chosen one is replaced below.
    isWearingFullSkin = false;
    keys::currentItem(ShopItem::Type::Skin).write(prefs, shop::kDefaultId);
    ShopBase* shown = currentShop ? currentShop.get() : owner;
    for (const core::ItemKind& kind : core::kItemKinds) {
      if (kind.type == itemType) {
        // Removed without a default in its place, since the routine started below puts the chosen
        // piece there.
        if (shown) shown->DestroyCurrentItemByType(kind.type);
      } else if (kind.type != ShopItem::Type::Skin) {
        if (shown) startRoutine(shown->EquipItem(-1, kind.type, false));
        keys::currentItem(kind.type).write(prefs, shop::kDefaultId);
      }
    }
  }

  if (owner) startRoutine(owner->EquipItem(index, itemType, locked));

  if (index < 0 || !locked) {
    keys::currentItem(itemType).write(prefs, itemName);
    hideBuyButton();
    isWearingFullSkin = itemType == ShopItem::Type::Skin;
    if (itemType == ShopItem::Type::Skin) UnEquipPieces();
    return;
  }

  // A locked item on show.
  ShopBase* shown = currentShop.get();
  if (!shown || !shown->buyable) {
    hideBuyButton();
    return;
  }
  const int followState = followStateOf(shown);
  // Follow mode needs both the item index kFollowItem and a page for which followStateOf is not 0;
  // other locked items are bought.
  if (index == kFollowItem && followState != 0)
    showFollowMode(followState);
  else
    showBuyMode(*shown, index);
}

// Ends a preview: an unlocked selection stays, a locked one gives way to the type's default, which
// SetEquipedItem also stores as worn.
void ShopManager::RemoveLockedItems() {
  ensureCreated();
  ShopBase* shown = currentShop.get();
  if (!shown || !shown->hasItem(shown->selectedItem) || !IsItemLocked(shown->selectedItem)) return;
  const ShopItem::Type type = shown->items[static_cast<std::size_t>(shown->selectedItem)].type;
  // The preview leaves with its selection, so the page never shows a tile the hand no longer wears.
  SetSelection(shown->selectedItem, false);
  shown->selectedItem = -1;
  SetEquipedItem(std::string(shop::kDefaultId), type, false, false);
}

// Replaces all handlers, since the same button serves buying and following; a leftover one would
// run the other mode's action too.
void ShopManager::setBuyHandler(std::function<void()> handler, const std::string& operationName) {
  auto* button = buyBtn ? buyBtn->getComponent<eng::ui::Button>() : nullptr;
  if (!button) return;
  button->removeAllOnClick();
  button->operationName = operationName;
  button->addOnClick(std::move(handler));
}

// The Hidden mode also keeps RefreshBuyButton from touching the button when the balance changes.
void ShopManager::hideBuyButton() {
  buyMode_ = BuyMode::Hidden;
  show(buyBtn, false);
}

namespace {
void paintBuyButton(const eng::Ref<eng::Object>& buyBtn, const eng::Ref<eng::ui::Text>& priceText,
                    eng::Vec2 size, eng::Color background, eng::Color text) {
  if (!buyBtn) return;
  if (auto* rect = buyBtn->getComponent<eng::ui::RectTransform>()) rect->sizeDelta = size;
  if (auto* image = buyBtn->getComponent<eng::ui::Image>()) image->color = background;
  if (priceText) priceText->color = text;
}
}  // namespace

// State 1 uses the A name and colours, any other state the B ones. The button is enabled without a
// look at the balance, and RefreshBuyButton leaves this mode alone.
void ShopManager::showFollowMode(int followState) {
  buyMode_ = BuyMode::Follow;
  show(buyBtn, true);
  const bool first = followState == 1;
  if (priceText) priceText->text = first ? socialNameA : socialNameB;
  if (buyText) buyText->text = kFollowText;
  paintBuyButton(buyBtn, priceText, tuning::kFollowSize,
                 first ? colorSocialABackground : colorSocialBBackground,
                 first ? colorSocialAText : colorSocialBText);
  shop::setInteractable(buyBtn, true);
  // The handler holds a ref instead of this, so a click after the manager is gone does nothing.
  const eng::Ref<ShopManager> self = this;
  setBuyHandler(
      [self, followState] {
        if (ShopManager* m = self.get()) m->startRoutine(m->unlockSocialItem(followState));
      },
      "ShopManager.unlockSocialItem(" + std::to_string(followState) + ")");
  shop::setAnimating(buyBtn, true);
}

// The mode is set before RefreshBuyButton runs, as that returns in any other mode.
void ShopManager::showBuyMode(const ShopBase& shopPage, int item) {
  buyMode_ = BuyMode::Buy;
  show(buyBtn, true);
  paintBuyButton(buyBtn, priceText, tuning::kBuySize, colorDefaultBackground, colorDefaultText);
  const eng::Ref<ShopManager> self = this;
  setBuyHandler(
      [self] {
        if (ShopManager* m = self.get()) m->OnBuyClicked(false);
      },
      kBuyOperation);
  if (priceText) priceText->text = core::formatMoney(shopPage.items[static_cast<std::size_t>(item)].price);
  RefreshBuyButton();
}

// A balance equal to the price is enough: 100 buys an item that costs 100. Runs again when the
// balance changes, so the button follows the wallet while the item stays selected.
void ShopManager::RefreshBuyButton() {
  ShopBase* shown = currentShop.get();
  if (buyMode_ != BuyMode::Buy || !shown || !shown->hasItem(shown->selectedItem)) return;
  const int price = shown->items[static_cast<std::size_t>(shown->selectedItem)].price;
  const bool affordable = core::gameSession(world()).wallet.balance() >= price;
  if (buyText) buyText->text = affordable ? kBuyText : kCannotBuyText;
  shop::setInteractable(buyBtn, affordable);
  shop::setAnimating(buyBtn, affordable);
}

}  // namespace shop
