// What the daily panels ask of the main menu they open over: its parts switched, the way back,
// and where reward money flies to. The run implements it and offers it through the session.
#pragma once
#include "engine/core/math.h"

namespace daily {

class MenuHooks {
 public:
  virtual ~MenuHooks() = default;

  virtual void SetMainMenuUI(bool setActive, bool isSkin, bool isTopMoney) = 0;
  virtual void ReturnToMain() = 0;
  virtual void MoveCollectedMoneySpot(eng::Vec3 position) = 0;
};

}  // namespace daily
