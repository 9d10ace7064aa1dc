// One page of the shop: one kind of hand item laid out as a grid of floating
// tiles, each holding a small copy of its item that hovers and turns. The page
// also puts its items on the hand: it removes the piece worn, waits until the
// removal took effect, places the new piece where the old one was and tells
// the game controller to refresh its references to the hand.
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "shop/shop_item.h"
#include "shop/shop_look.h"

namespace eng {
class MeshRenderer;
}
namespace shop {

class ShopManager;

class ShopBase : public eng::ComponentOf<ShopBase> {
 public:
  eng::Ref<ShopManager> shopManager;
  eng::Ref<eng::Object> prevShop;  // neighbours in the strip, set by ShopManager::SetupShop
  eng::Ref<eng::Object> nextShop;
  std::string subtitleStr;  // page title and prefix of its item ids
  ShopSprite subtitleIcon;
  std::vector<ShopItem> items;                       // index = tile index = id suffix; at most 20
  bool buyable = true;                               // a locked item offers a buy button
  int selectedItem = -1;                             // the selected tile, -1 for none
  std::vector<eng::Ref<eng::Object>> itemInstances;  // the tiles, in item order

  // Builds the tiles from the page's only child, the template tile (once).
  void Display();
  void ShowItems(bool show);

  static eng::Vec3 GetOffset(ShopItem::Type type);
  static eng::Vec3 GetScale(ShopItem::Type type);
  // Where tile i lies on its page.
  static eng::Vec3 TilePosition(int i);

  // Gives tile i's copy its own materials (unlocked) or the locked one, shadows off.
  void SetMeshMaterial(int i);
  // The mesh renderers of item i's template, and tile i's copy of the item.
  std::vector<eng::MeshRenderer*> DefaultMeshes(int i);
  eng::Object* GetInstance(int i) const;
  void SpawnItemOnFloating(int i, eng::Object& floating);

  // Puts item i (-1: the type's default) on the hand. Started by the manager,
  // which owns the routine; runs across frames.
  eng::Routine EquipItem(int i, ShopItem::Type type, bool locked);
  void DestroyCurrentItemByType(ShopItem::Type type);
  eng::Object* GetParentObject(ShopItem::Type type);
  eng::Object* GetDefaultTemplate(ShopItem::Type type) const;
  eng::Object* GetCurrentObject(ShopItem::Type type);

  int itemCount() const { return static_cast<int>(items.size()); }
  bool hasItem(int i) const { return i >= 0 && i < itemCount(); }
  // The item's id on this page ("Arms_3").
  std::string itemId(int i) const;
  bool isUnlocked(int i) const;
  // Page kinds that fill their items late (the boss page) do it here; every
  // reader of the items calls it first.
  virtual void ensureItems() {}

 private:
  // The game controller's object, through the manager.
  eng::Object* controllerObject() const;
};

}  // namespace shop
