/*
 * Fills the boss page from the trophy room's bosses, trying at creation, on enabling and in
 * ensureItems until one fill succeeds, and marks the page as not buyable.
 */
#include "shop/shop_pages.h"

#include <algorithm>

#include "progression/trophies_controller.h"
#include "shop/item_ids.h"

namespace shop {

void ShopBoss::onCreate() { PopulateItems(); }

void ShopBoss::onEnable() {
  if (!populated) PopulateItems();
  buyable = false;
}

void ShopBoss::ensureItems() {
  if (!populated && trophiesController) PopulateItems();
  buyable = false;
}

void ShopBoss::PopulateItems() {
  // Returning here leaves populated false, so a later onEnable or ensureItems tries again.
  if (!trophiesController) {
    eng::Log::error("ShopBoss: no trophy room to take the boss skins from");
    return;
  }
  const auto& bosses = trophiesController->bosses;
  const std::size_t count = std::min<std::size_t>(bosses.size(), shop::kMaxItemsPerPage);
  if (bosses.size() > count)
    eng::Log::warning("ShopBoss: the page shows the first " + std::to_string(count) + " boss skins");
  // Grows the list but never shrinks it: with 12 items and 9 bosses, items 9 to 11 stay as they
  // were.
  if (items.size() < count) items.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    ShopItem& item = items[i];
    item.itemTemplate = bosses[i].reward;
    item.rarity = bosses[i].rarity;
    item.price = kBossSkinPrice;
    item.type = ShopItem::Type::Skin;
  }
  populated = true;
}

}  // namespace shop
