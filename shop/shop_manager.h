// The shop: pages of items to buy, unlock and wear.
#pragma once
#include <vector>

#include "engine/core/world.h"

class ShopManager : public eng::ComponentOf<ShopManager> {
 public:
  // Page objects, each with a ShopBase.
  std::vector<eng::Ref<eng::Object>> shops;
  void SetupShop();
};
