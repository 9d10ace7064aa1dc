// The reward wheels around their spins: the boss wheel that opens after a
// cleared boss step (with one replay for a rewarded video), and the trophy
// wheel bought in the trophy room. It sits on the arm's object beside the game
// controller, which asks the rewarded videos and makes the shouts.
#pragma once
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace ui {
class SaluteParticlesController;
}  // namespace ui

namespace hazards {
class GuillotineController;
}  // namespace hazards

namespace progression {
class FortuneWheelController;
class RewardGiver;
class TrophiesController;
}  // namespace progression

namespace run {

class GameController;

class RewardWheels : public eng::ComponentOf<RewardWheels> {
 public:
  static constexpr int TROPHIESWHEELPRICE = 50000;

  // What content gives it: the boss panel with its buttons and wheel, the trophy room's wheel
  // panel and wheel, the room, the guillotine put aside behind the boss panel, the reward giver,
  // the celebration bursts, and the controller that asks videos and makes shouts.
  void setBossPanel(eng::Object& panel, eng::Object& replayButton, eng::Object& continueButton);
  void setBossWheel(progression::FortuneWheelController& wheel);
  void setFortunePanel(eng::Object& panel);
  void setTrophyWheel(progression::FortuneWheelController& wheel);
  void setTrophyRoom(progression::TrophiesController& room);
  void setGuillotine(hazards::GuillotineController& guillotine);
  void setRewardGiver(progression::RewardGiver& giver);
  void setSalute(ui::SaluteParticlesController& salute);
  void setController(GameController& gc);

  void ShowBossWheel();
  eng::Routine DelayBossWheel();
  eng::Routine ProcessBossWheel();
  void BossWheelCallback();
  void BossWheel_Replay();
  void BossWheel_Dismiss();
  void ShowTrophyFortune();
  void ProcessTrophyWheel();
  // The replay's video paid: the wheel spins anew and the panel's buttons wait for it.
  void replayPaid();

  // The boss wheel's sector colour i, which every reward and level shout takes; white without a wheel.
  eng::Color sectorColor(int i) const;
  eng::Object* bossPanel() const { return bossRewardUI_panel_.get(); }
  eng::Object* replayButton() const { return bossRewardUI_replayBtn_.get(); }
  eng::Object* continueButton() const { return bossRewardUI_continueBtn_.get(); }
  eng::Object* fortunePanel() const { return menuUI_Fortune_.get(); }
  progression::FortuneWheelController* bossWheel() const { return bossForuneWheel_.get(); }
  progression::FortuneWheelController* trophyWheel() const { return trophyForuneWheel_.get(); }

 private:
  enum class Prize { None, Money, Level, Skin };
  Prize payWheel(int result, int bossId, bool throughRewards);
  void salute(int bursts);
  void freeHandAfter(float seconds);
  void setStun(bool on);

  eng::Ref<eng::Object> bossRewardUI_panel_;
  eng::Ref<eng::Object> bossRewardUI_replayBtn_;
  eng::Ref<eng::Object> bossRewardUI_continueBtn_;
  eng::Ref<eng::Object> menuUI_Fortune_;
  eng::Ref<progression::FortuneWheelController> bossForuneWheel_;
  eng::Ref<progression::FortuneWheelController> trophyForuneWheel_;
  eng::Ref<progression::TrophiesController> trophies_;
  eng::Ref<hazards::GuillotineController> guillotine_;
  eng::Ref<progression::RewardGiver> rewardGiver_;
  eng::Ref<ui::SaluteParticlesController> saluteParticles_;
  eng::Ref<GameController> controller_;
};

}  // namespace run
