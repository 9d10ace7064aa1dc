// The menu's pile of money: bundles of each denomination, dropped from a
// column above the pile so they fall and settle under physics. The more the
// player holds, the more bundles of each kind (at most ten per kind).
#pragma once
#include <vector>

#include "engine/core/world.h"

namespace ui {

class TotalMoneyContainerController : public eng::ComponentOf<TotalMoneyContainerController> {
 public:
  static constexpr int kMaxPerDenomination = 10;
  // Height between two drop points, in the pile's space.
  static constexpr float kDropSpacing = 1.2f;

  // Denominations, and one bundle template for each (same length).
  std::vector<int> amounts;
  std::vector<eng::Ref<eng::Object>> visuals;
  // The amount the pile was last built for; -1 before the first build.
  int lastTotal = -1;
  std::vector<eng::Ref<eng::Object>> Spawned;
  int rebuildCount = 0;

  // Clears the pile and drops a new one for this much money.
  void Rebuild(int money);

 private:
  void Spawn(const eng::Object& visual, int heightStep);
};

}  // namespace ui
