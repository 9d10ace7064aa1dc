// One page of the shop.
#pragma once
#include "engine/core/world.h"

class ShopBase : public eng::ComponentOf<ShopBase> {
 public:
  void ShowItems(bool show);
};
