// One item of the shop.
#pragma once

class ShopItem {
 public:
  enum class Type : int { Skin = 0, Shirt = 1, Arm = 2, Accessory = 3 };
};
