// Three hidden tap targets for testing builds by hand: a level cheat and a
// money cheat that pay on the 21st tap, and an unlock-all from the 10th that
// reloads the scene. The counts live with the component, so they start from 0
// at every scene load. It sits on the arm's object beside the game controller.
#pragma once
#include "engine/core/world.h"

namespace ui {
class SaluteParticlesController;
}  // namespace ui

namespace progression {
class RewardGiver;
}  // namespace progression

namespace run {

class GameController;

class HiddenCheats : public eng::ComponentOf<HiddenCheats> {
 public:
  // What content gives it: the reward giver that pays, the celebration bursts, and the
  // controller that reloads the scene.
  void setRewardGiver(progression::RewardGiver& giver);
  void setSalute(ui::SaluteParticlesController& salute);
  void setController(GameController& gc);

  void CheatLvlUp();
  void CheatMoney();
  void CheatUnlockAll();

  int moneyCheatTaps() const { return moneyCheatTaps_; }
  int lvlupCheatTaps() const { return lvlupCheatTaps_; }
  int cheatAllCounter() const { return cheatAllCounter_; }

 private:
  void salute();

  eng::Ref<progression::RewardGiver> rewardGiver_;
  eng::Ref<ui::SaluteParticlesController> saluteParticles_;
  eng::Ref<GameController> controller_;
  int moneyCheatTaps_ = 0;
  int lvlupCheatTaps_ = 0;
  int cheatAllCounter_ = 0;
};

}  // namespace run
