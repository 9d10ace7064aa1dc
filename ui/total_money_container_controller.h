// The menu's pile of money.
#pragma once
#include "engine/core/world.h"

class TotalMoneyContainerController : public eng::ComponentOf<TotalMoneyContainerController> {
 public:
  // The amount the pile was last built for.
  int lastTotal = -1;
  int rebuildCount = 0;
  void Rebuild(int money);
};
