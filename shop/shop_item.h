// One item of a shop page: its model, rarity, price and the part of the hand it dresses.
#pragma once
#include "core/item_kinds.h"
#include "engine/core/object.h"

namespace shop {

class ShopItem {
 public:
  // The kind of piece it is: its name, stored key and page are in the kinds' table.
  using Type = core::ItemType;

  eng::Ref<eng::Object> itemTemplate;  // the item's model
  int rarity = 0;                      // 0 common, 1 uncommon, 2 rare, 3 epic
  int price = 0;                       // money needed to unlock it
  Type type = Type::Skin;
};

}  // namespace shop
