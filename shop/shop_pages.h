// The kinds of shop page. Arms, shirts, accessories and skins are plain pages;
// the boss page fills itself from the trophy room's boss list: one exclusive
// skin per boss, never bought (won on the boss and trophy wheels).
#pragma once
#include "shop/shop_base.h"

namespace progression {
class TrophiesController;
}  // namespace progression

namespace shop {

class ShopArms : public eng::ComponentOf<ShopArms, ShopBase> {};
class ShopShirt : public eng::ComponentOf<ShopShirt, ShopBase> {};
class ShopAccessory : public eng::ComponentOf<ShopAccessory, ShopBase> {};
class ShopSkins : public eng::ComponentOf<ShopSkins, ShopBase> {};

class ShopBoss : public eng::ComponentOf<ShopBoss, ShopSkins> {
 public:
  static constexpr int kBossSkinPrice = 10000000;

  eng::Ref<progression::TrophiesController> trophiesController;
  bool populated = false;

  void onCreate() override;
  void onEnable() override;
  // Item i = boss i's skin: its reward outfit and rarity, the boss price, type Skin.
  void PopulateItems();
  // The hand may ask for a boss skin before the page first came up.
  void ensureItems() override;
};

}  // namespace shop
