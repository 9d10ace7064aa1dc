// One item of a shop page: its model, rarity, price and the part of the hand it dresses.
#pragma once
#include <string>

#include "engine/core/object.h"

class ShopItem {
 public:
  // The names of the values ("Skin", "Shirt", "Arm", "Accessory") are data: they
  // name the "current..." keys and the pieces of the hand's outfit.
  enum class Type : int { Skin = 0, Shirt = 1, Arm = 2, Accessory = 3 };
  static constexpr int kTypeCount = 4;

  eng::Ref<eng::Object> itemTemplate;  // the item's model
  int rarity = 0;                      // 0 common, 1 uncommon, 2 rare, 3 epic
  int price = 0;                       // money needed to unlock it
  Type type = Type::Skin;

  // "Skin", "Shirt", "Arm" or "Accessory"; "" for a value outside the enum.
  static const char* typeName(Type type);
  static bool validType(Type type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < kTypeCount;
  }
};
