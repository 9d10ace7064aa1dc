/*
 * Repaints a tile's card in each late update from the page on show: frame colour and width, tick,
 * lock and price chip. With no page, no card or no such item it leaves the card as it was.
 */
#include "shop/shop_tile_look.h"

#include "core/money_text.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"

namespace shop {

void ShopTileLook::onLateUpdate() {
  const ShopBase* page = manager ? manager->currentShop.get() : nullptr;
  auto* card = getComponent<eng::ui::Image>();
  if (!page || !card || !page->hasItem(index)) return;
  const int pageAt = manager->pageIndex(page);
  const bool picked = page->selectedItem == index;
  // The page number is clamped into the list: with 3 colours, page 5 takes colour 2 and -1 takes
  // colour 0.
  if (!pageColors.empty())
    card->frame.borderColor = picked ? pickedColor
                                     : pageColors[static_cast<std::size_t>(std::clamp<int>(
                                           pageAt, 0, static_cast<int>(pageColors.size()) - 1))];
  card->frame.border = picked ? border * 2 : border;
  const bool owned = page->isUnlocked(index);
  const int price = page->items[static_cast<std::size_t>(index)].price;
  show(ownedTick, owned);
  show(lockMark, !owned);
  show(priceChip, !owned && price > 0 && index != ShopManager::kFollowItem);
  // The text is rebuilt only when the price changes; starting from -1 lets a price of 0 be written
  // too.
  if (priceText && price != shownPrice_) {
    shownPrice_ = price;
    priceText->text = core::formatMoney(price);
  }
}

}  // namespace shop
