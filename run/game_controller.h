// The game controller: the references to every screen and controller, and the
// screen flow; the run's state and the money are the world's session's, reached
// through runState() and wallet(). It sits on the arm's object, named "Game
// Controller", and offers the other game folders, through the session, the narrow
// interfaces they declare (the hand and the stage to the guillotine, the level
// show, the menu to the daily panels, the arm's height to the camera fitting).
// Its operations are split by concern over the files of this folder; the hand's
// outfit, the round steps with the stack, the money display, the cut and
// revive, the reward wheels and the hidden cheats are components of their own
// beside it (run/arm_outfit.h, run/round_steps.h, run/money_display.h,
// run/cut_revive.h, run/reward_wheels.h, run/hidden_cheats.h).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/money_text.h"
#include "core/run_state.h"
#include "core/wallet.h"
#include "daily/menu_hooks.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "hazards/guillotine_stage.h"
#include "hazards/hand_under_blades.h"
#include "progression/level_show.h"
#include "shop/shop_item.h"
#include "ui/shop_arm_fit.h"

namespace eng {
// Declared by name only, which is enough for the references below; a source file that uses one of
// these types must include its full header.
class Animator;
class AudioSource;
class Camera;
class Material;
class ParticleSystem;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace ui {
class LightRays;
class SaluteParticlesController;
class TotalMoneyContainerController;
}  // namespace ui

namespace publisher {
class GlobalManager;
}  // namespace publisher

namespace shop {
class ShopManager;
}  // namespace shop

namespace daily {
class DailyMissions;
}  // namespace daily

namespace core {
class GameSession;
class SoundManager;
}  // namespace core

namespace progression {
class ProgressController;
class RewardGiver;
class TrophiesController;
}  // namespace progression

namespace hazards {
class GuillotineController;
}  // namespace hazards

namespace run {

class ArmOutfit;
class CutRevive;
class MoneyDisplay;
class RewardWheels;
class RoundSteps;

using ObjectRef = eng::Ref<eng::Object>;

class GameController : public eng::ComponentOf<GameController>,
                       public hazards::HandUnderBlades,
                       public hazards::GuillotineStage,
                       public progression::LevelShow,
                       public daily::MenuHooks,
                       public ui::ShopArmFit {
 public:
  // What the pending rewarded video pays for.
  enum class RewardedAdsRequest : int {
    REVIVE = 0,
    COLLECT_DOUBLE = 1,
    GET_MONEY = 2,
    NEW_MISSION = 3,
    REPLAYBOSSWHEEL = 4
  };

  static constexpr int MaxCombo = 5;
  static constexpr int MaxComboTime = 15;

  // Scene references and values, in declaration order.
  ObjectRef background;
  ObjectRef settingsUI;
  eng::Ref<eng::ui::Canvas> topMoneyCanvas;
  ObjectRef gameUI;
  ObjectRef menuUI;
  ObjectRef shopUI;
  ObjectRef trophiesUI;
  ObjectRef shoutTemplate;
  ObjectRef floor;
  ObjectRef glowing;
  ObjectRef grabbedMoneySpot;
  RewardedAdsRequest currentRewardedAdsRequest = RewardedAdsRequest::REVIVE;
  eng::Ref<hazards::GuillotineController> guillotine;
  eng::Ref<progression::ProgressController> progressController;
  eng::Ref<ui::SaluteParticlesController> saluteParticles;
  eng::Ref<shop::ShopManager> shopManager;
  eng::Ref<ui::TotalMoneyContainerController> totalMoneyContainer;
  eng::Ref<progression::TrophiesController> trophies;
  std::vector<eng::Ref<eng::ParticleSystem>> comboParticleSystems;
  eng::Ref<eng::Camera> mainCam;
  eng::Vec3 defaultCameraPosition;
  eng::Vec3 ShopCameraPosition;
  eng::Vec3 TrophiesCameraPosition;
  eng::Vec3 defaultBgScale;
  std::vector<ObjectRef> receivedStack;
  int crowdLoopStep = 0;
  int crowdScrollStep = 2;
  float shopArmY = 3;
  ObjectRef smokeParticle;
  ObjectRef sparkleParticle;
  eng::Ref<ui::LightRays> newTierRays;  // turn behind the new tier's shout
  eng::Ref<progression::RewardGiver> rewardGiver;
  ObjectRef trophiesUiTag;
  ObjectRef shopUiTag;
  eng::Ref<core::SoundManager> sm;
  eng::Ref<eng::AudioSource> source;
  bool testNewTier = false;
  float swipeDistanceThreshold = 100;

  // Creation and destruction.
  void onCreate() override;
  // Offers the session the interfaces above, for as long as this controller lives.
  void offerHooks();

  // Screen flow.
  void SetMainMenuUI(bool setActive, bool isSkin, bool isTopMoney) override;
  void DisplayMainMenu(bool fallingMoney);
  void ReturnToMain() override;
  void MenuToGame();
  void StartPlaying();
  void ResetRounds();
  void MenuToShop();
  void ShopToMenu();
  void ShowShop(bool show);
  void MenuToTrophies();
  void TrophiesToMenu();
  void MenuToSettings();
  void SettingsToMenu();
  eng::Routine PreGameoverToMenu();
  void GameoverToMenu();
  void Restart();

  // Grab loop and arm motion.
  void onUpdate() override;
  void EnableAutograb();
  void StopAutograb();
  void AnalyzeGesture(eng::Vec2 start, eng::Vec2 end);
  void PlayComboParticle(int i);
  void MakeArmIdle();

  // Collecting bills, chains and shouts.
  void CollectGrabbed();
  void StunGuillotine();
  void SetDiscoBucks(bool disco) override;
  void AwesomeShout();
  void RoundShout();
  void LevelUpShout() override;

  // The round steps and the stack, beside the controller on the arm.
  void setRoundSteps(RoundSteps& steps);
  RoundSteps* roundSteps() const { return steps_.get(); }
  void PreGuillotineAppear() override;
  // Shouts: a copy of the shout template under the root canvas; its first child carries the text.
  eng::Object* NewShout(bool setShould2, float x, float y);
  static void SetupShout(eng::Object& shoutText, const std::string& text, eng::Color color, int fontSize,
                         float speed);

  // The cut, the revive and game over, beside the controller on the arm; the blades' cut passes there.
  void setCutRevive(CutRevive& cutRevive);
  CutRevive* cutRevive() const { return cutRevive_.get(); }
  void Cut(float dist) override;
  // The rewarded videos the shop and the daily missions ask for, and their answers.
  void AcceptGetMoney();
  void AcceptNewMissions();
  void OnRewardedVideoComplete();
  void OnRewardedVideoCanceled();

  // The balance and the total are the world's wallet.
  core::Wallet& wallet() const;
  // The run's payout: earned into the wallet, which tells the display and the missions.
  void GainMoney(int gain);
  // The money display, beside the controller on the arm.
  void setMoneyDisplay(MoneyDisplay& display);
  MoneyDisplay* moneyDisplay() const { return money_.get(); }

  // The hand's outfit, beside the controller on the arm.
  void setOutfit(ArmOutfit& outfit);
  ArmOutfit* outfit() const { return outfit_.get(); }
  void SetShowOff(int tier) override;

  // The reward wheels, beside the controller on the arm.
  void setRewardWheels(RewardWheels& wheels);
  RewardWheels* rewardWheels() const { return wheels_.get(); }
  // The new tier's celebration in the menu.
  void AnimNewTier();
  // Records what the video pays for and asks the rewarded placement for it;
  // without a placement it is a video that is not available.
  void askForVideo(RewardedAdsRequest request);

  // What the other folders ask of the controller (the interfaces above).
  void StunPlayer() override;
  void KeepShoutsOffTheBlade(eng::Vec3 bladeTop) override;
  hazards::CrowdScroll crowd() override { return {background.get(), crowdLoopStep, crowdScrollStep}; }
  eng::Object* floorObject() override { return floor.get(); }
  bool playScreenShown() override;
  void SetBossNameText(std::string_view name) override;
  void SetRewardGiver(progression::RewardGiver& giver) override;
  void MoveCollectedMoneySpot(eng::Vec3 position) override;
  void SetShopArmY(float y) override { shopArmY = y; }

  // The run's state (step, score, chain, stack, flags) is the world's session's; it starts afresh
  // with each controller.
  core::RunState& runState() const;
  int roundStep() const { return runState().roundStep; }
  int score() const { return runState().score; }
  int stepsInRound() const { return runState().stepsInRound; }
  bool inShop() const { return runState().inShop; }
  bool isHoldToGrab() const { return runState().holdToGrab; }

  ObjectRef _arm;
  std::shared_ptr<eng::Material> _floorMaterial;
  eng::Ref<daily::DailyMissions> _dailyMissions;
  eng::Ref<publisher::GlobalManager> _globalManager;
  eng::Vec2 _swipeStartPosition;
  eng::Vec2 _swipeEndPosition;

 private:
  // The world's session, found once: the grab loop reads the run's state many times a frame.
  core::GameSession& session() const;
  // A module of the controller's own world, which outlives every component in it.
  mutable core::GameSession* session_ = nullptr;
  eng::Ref<ArmOutfit> outfit_;
  eng::Ref<MoneyDisplay> money_;
  eng::Ref<RewardWheels> wheels_;
  eng::Ref<CutRevive> cutRevive_;
  eng::Ref<RoundSteps> steps_;
  void removeAdHandlers();
};

// The controller of the loaded game scene, found by its object name.
GameController* findGameController(eng::World& world);

}  // namespace run
