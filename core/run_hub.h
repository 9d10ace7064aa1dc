// What the guillotine and its blades, the level bar, the reward giver, the shop, the daily panels
// and the camera fitting ask of the game scene's controller, so that none of them needs to know
// it. The controller registers itself with the world's session at its creation; the session
// hands it out only while it lives.
#pragma once
#include <string_view>

#include "core/item_kinds.h"
#include "engine/core/math.h"

namespace eng {
class Object;
}
class BossRoster;
class ProgressController;
class RewardGiver;

// The crowd backdrop the guillotine scrolls, one loop every `scrollStep` appearances.
struct CrowdScroll {
  eng::Object* backdrop;
  int& loopStep;
  int scrollStep;
};

class RunHub {
 public:
  virtual ~RunHub() = default;

  // The controller's own object: the arm, "Game Controller".
  virtual eng::Object& armObject() = 0;

  // The hand under the blades: cut where a blade struck (dist: hand z minus blade z), stunned by
  // a stunning boss, bonus bills on the stack.
  virtual void Cut(float dist) = 0;
  virtual void StunPlayer() = 0;
  virtual void SetDiscoBucks(bool disco) = 0;

  // The step's guillotine: it is about to come in; a blade starts to fall from `bladeTop` (world).
  virtual void PreGuillotineAppear() = 0;
  virtual void KeepShoutsOffTheBlade(eng::Vec3 bladeTop) = 0;
  virtual CrowdScroll crowd() = 0;
  virtual eng::Object* floorObject() = 0;
  virtual bool playScreenShown() = 0;
  virtual void SetBossNameText(std::string_view name) = 0;
  virtual BossRoster* bossRoster() = 0;

  // Levels, rewards and money.
  virtual void SetShowOff(int tier) = 0;
  virtual void LevelUpShout() = 0;
  virtual ProgressController* levelBar() = 0;
  virtual RewardGiver* rewards() = 0;
  virtual void SetRewardGiver(RewardGiver& giver) = 0;

  // The hand's outfit: a piece of this type was put on; a piece on its way out takes the
  // controller's references into it along.
  virtual void SetNewReference(ItemType type) = 0;
  virtual void ForgetHandPartsIn(const eng::Object& removed) = 0;

  // The menu, for the daily panels: its parts switched, the way back, where payouts fly to.
  virtual void SetMainMenuUI(bool setActive, bool isSkin, bool isTopMoney) = 0;
  virtual void ReturnToMain() = 0;
  virtual void MoveCollectedMoneySpot(eng::Vec3 position) = 0;

  // The arm's height off play, fitted to the screen.
  virtual void SetShopArmY(float y) = 0;
};
