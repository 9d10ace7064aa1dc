// The controller's creation and the screen flow between menu, play, shop,
// trophy room and settings, with the camera place of each screen.
#include <cstdio>

#include "core/game_session.h"
#include "core/saved_state.h"
#include "daily/daily_missions.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "hazards/guillotine_controller.h"
#include "hazards/scene_names.h"
#include "platform/services.h"
#include "progression/progress_controller.h"
#include "progression/trophies_controller.h"
#include "publisher/ads/is_interstitial.h"
#include "publisher/ads/is_rewarded_video.h"
#include "publisher/global_manager.h"
#include "run/arm_outfit.h"
#include "run/collaborators.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/reward_wheels.h"
#include "run/round_steps.h"
#include "run/scene_names.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"
#include "ui/light_rays.h"
#include "ui/rate_us_prompt.h"
#include "ui/total_money_container_controller.h"

namespace run {

namespace keys = core::keys;
using core::Action;
using core::gameSession;

// Moves the player between the screens by switching their root objects, the camera's place and the
// run's flags. Creation clears the run's state, hooks up the advert answers and opens the main
// menu, after the new tier's celebration if one is due. Shop, trophies and settings come back
// through ReturnToMain. A finished run leaves through PreGameoverToMenu and GameoverToMenu, and
// Restart loads the scene again, so a fresh controller begins at onCreate. What must reach that
// controller travels in the saved preferences or on the global manager.
GameController* findGameController(eng::World& world) {
  eng::Object* o = world.find(names::kGameController);
  return o ? o->getComponent<GameController>() : nullptr;
}

namespace {
void moveCamera(const eng::Ref<eng::Camera>& cam, eng::Vec3 to) {
  if (cam) cam->object().setPosition(to);
}
void selectionTick(eng::World& world) {
  if (auto* h = platform::services(world).haptics.get()) h->selection();
}
// Without a popup service this answers false, so a run is then never held back in MenuToGame.
bool promptShowing(eng::World& world) {
  const auto& popup = platform::services(world).ratePopup;
  return popup && popup->showing();
}
constexpr const char* kStartAfterPrompt = "StartAfterPrompt";
constexpr float kPromptLook = 0.1f;  // seconds between looks at the prompt

// The new tier's celebration: its shout, and the rays behind it, which outlast it a little while
// the shout still floats.
constexpr const char* kNewTierShout = "NEW ESTATE!";
constexpr float kNewTierShoutY = 50;
constexpr int kNewTierFontSize = 80;
constexpr float kNewTierSpeed = 0.4f;
constexpr int kNewTierColor = 4;
constexpr float kNewTierSeconds = 1;
constexpr float kNewTierRaysAfter = 0.8f;
constexpr int kNewTierSalutes = 10;

// Runs as a routine: the menu goes off, the effects start, and after one second DisplayMainMenu
// brings the menu back. With all three arguments false the top money canvas stays on while the
// skin is hidden.
eng::Routine newTierCelebration(GameController& gc) {
  gc.SetMainMenuUI(false, false, false);
  // Shown afresh, so a second celebration in the same visit plays them again.
  show(gc.smokeParticle, false);
  show(gc.smokeParticle, true);
  run::requestSalute(gc, kNewTierSalutes);
  show(gc.sparkleParticle, false);
  show(gc.sparkleParticle, true);
  // A missing shout is skipped and the rest of the celebration still plays; without reward wheels
  // to give a colour the text is white.
  if (eng::Object* s = gc.NewShout(true, 0, kNewTierShoutY)) {
    const RewardWheels* wheels = gc.rewardWheels();
    GameController::SetupShout(*s, kNewTierShout,
                               wheels ? wheels->sectorColor(kNewTierColor) : eng::Color::white(),
                               kNewTierFontSize, kNewTierSpeed);
  }
  // The rays get 1 + 0.8 = 1.8 seconds, so they still turn for 0.8 seconds after the menu is back.
  if (gc.newTierRays) gc.newTierRays->ShowFor(kNewTierSeconds + kNewTierRaysAfter);
  co_await eng::wait(kNewTierSeconds);
  gc.DisplayMainMenu(true);
}
}  // namespace

void GameController::AnimNewTier() { startRoutine(newTierCelebration(*this)); }

void GameController::offerHooks() {
  core::GameSession& session = gameSession(world());
  session.offer<hazards::HandUnderBlades>(*this, *this);
  session.offer<hazards::GuillotineStage>(*this, *this);
  session.offer<progression::LevelShow>(*this, *this);
  session.offer<daily::MenuHooks>(*this, *this);
  session.offer<ui::ShopArmFit>(*this, *this);
}

void GameController::setOutfit(ArmOutfit& outfit) { outfit_ = &outfit; }

void GameController::setMoneyDisplay(MoneyDisplay& display) { money_ = &display; }

void GameController::setRewardWheels(RewardWheels& wheels) { wheels_ = &wheels; }

void GameController::setCutRevive(CutRevive& cutRevive) { cutRevive_ = &cutRevive; }

void GameController::setRoundSteps(RoundSteps& steps) { steps_ = &steps; }

void GameController::GainMoney(int gain) { wallet().earn(gain); }

void GameController::onCreate() {
  // A new load of the game scene is a new run: nothing of the last one carries over.
  runState() = core::RunState{};
  offerHooks();
  _globalManager = publisher::GlobalManager::GetInstance(world());
  if (_globalManager) {
    if (auto* rewarded = _globalManager->isRewardedVideo.get()) {
      // Each handler added here has its twin in removeAdHandlers, bound to the same method; add or
      // change them in pairs.
      rewarded->onCompleted.add(Action::bind(this, &GameController::OnRewardedVideoComplete));
      rewarded->onCanceled.add(Action::bind(this, &GameController::OnRewardedVideoCanceled));
    }
    // Closing the interstitial is what continues to the menu, which is why PreGameoverToMenu does
    // nothing more after showing it.
    if (auto* inter = _globalManager->isInterstitial.get())
      inter->onClosed.add(Action::bind(this, &GameController::GameoverToMenu));
  }
  _arm = object().ref();
  if (floor) {
    // The floor's scale at rest. The combo feedback divides this value every frame, so it has to
    // be taken before any feedback has shrunk the floor.
    defaultBgScale = floor->localScale();
    if (auto* renderer = floor->getComponent<eng::MeshRenderer>()) {
      // A private copy, so the combo feedback tints only this floor.
      _floorMaterial = std::make_shared<eng::Material>(
          renderer->sharedMaterial() ? *renderer->sharedMaterial() : eng::Material{});
    }
  }
  _dailyMissions = getComponent<daily::DailyMissions>();
  receivedStack.clear();
  if (_floorMaterial) {
    // The round steps keep this colour as the one runComboFeedback eases the floor back to.
    if (steps_) steps_->setFloorColor(_floorMaterial->color);
    floor->getComponent<eng::MeshRenderer>()->setSharedMaterial(_floorMaterial);
  }
  auto& prefs = world().prefs();
  // A stored 1 marks the first launch. Each item kind then gets its first ownedAtStart items
  // unlocked, so a count of 2 unlocks indexes 0 and 1, and the 0 written afterwards keeps this
  // from running again.
  if (keys::firstLaunch.read(prefs) == 1) {
    keys::newShop.write(prefs, 1);
    for (const core::ItemKind& kind : core::kItemKinds)
      for (int i = 0; i < kind.ownedAtStart; ++i)
        keys::itemUnlocked(keys::itemName(kind.page, i)).write(prefs, 1);
    keys::firstLaunch.write(prefs, 0);
    eng::Log::info("this is first launch");
  } else {
    show(shopUiTag, keys::newShop.isOn(prefs));
  }
  keys::round.write(prefs, 1);
  if (_globalManager) {
    if (auto* shake = platform::services(world()).cameraShake.get())
      shake->enabled = _globalManager->isScreenShake;
    runState().holdToGrab = _globalManager->isHoldToGrab;
  }
  moveCamera(mainCam, defaultCameraPosition);
  if (outfit_) outfit_->ResetWearables();
  runState().isNewTier = keys::newTier.isOn(prefs);
  runState().inShop = false;
  if (progressController) {
    progressController->Setup(true);
    progressController->SetPlayerTitle();
  }
  if (runState().isNewTier) {
    // Cleared before the celebration starts, so one stored new tier is celebrated once.
    // ReturnToMain follows the same order.
    keys::newTier.write(prefs, 0);
    AnimNewTier();
  } else {
    DisplayMainMenu(true);
  }
}

core::Wallet& GameController::wallet() const { return session().wallet; }

core::RunState& GameController::runState() const { return session().run; }

core::GameSession& GameController::session() const {
  // Looked up on first use and then kept, so runState() and wallet() work from any method, in
  // whatever order the components are created.
  if (!session_) session_ = &gameSession(world());
  return *session_;
}

// The top money canvas is off only when the menu is shown without isTopMoney. The menu's (true,
// false, false) hides it, while the shop's (false, true, false) shows it and keeps the skin
// visible as well.
void GameController::SetMainMenuUI(bool setActive, bool isSkin, bool isTopMoney) {
  if (topMoneyCanvas) topMoneyCanvas->setEnabled(!setActive || isTopMoney);
  show(menuUI, setActive);
  if (guillotine) guillotine->object().setActive(setActive);
  show(glowing, setActive);
  show(background, setActive);
  if (outfit_ && outfit_->skin()) outfit_->skin()->setActive(setActive || isSkin);
}

void GameController::DisplayMainMenu(bool fallingMoney) {
  show(settingsUI, false);
  SetMainMenuUI(true, false, false);
  if (fallingMoney && totalMoneyContainer) totalMoneyContainer->Rebuild(wallet().balance());
  // GameoverToMenu raises this flag before the scene loads again. It is lowered on first use, so
  // the daily panel opens once per finished run and not on each return to the menu.
  if (_globalManager && _globalManager->resetFromGameOver) {
    _globalManager->resetFromGameOver = false;
    if (_dailyMissions) _dailyMissions->OnShowPanel();
  }
}

void GameController::ReturnToMain() {
  show(gameUI, false);
  if (trophies) trophies->object().setActive(false);
  moveCamera(mainCam, defaultCameraPosition);
  if (guillotine) guillotine->object().setActive(true);
  show(background, true);
  show(glowing, true);
  // The play and shop screens switch the money pile off, so it is switched on again before
  // DisplayMainMenu may rebuild it.
  if (totalMoneyContainer) totalMoneyContainer->object().setActive(true);
  // The pile is rebuilt only if the balance differs from its last total: with 200 there and 150
  // now in the wallet it falls afresh, with 200 in both it stays as it is.
  const bool changed = totalMoneyContainer && wallet().balance() != totalMoneyContainer->lastTotal;
  DisplayMainMenu(changed);
  runState().isNewTier = keys::newTier.isOn(world().prefs());
  if (runState().isNewTier) {
    keys::newTier.write(world().prefs(), 0);
    AnimNewTier();
  }
}

void GameController::MenuToGame() {
  // Must come first: it clears isPlaying, which StartPlaying sets, and it may open the rating
  // prompt that the next line looks for.
  ResetRounds();
  if (promptShowing(world()) && guillotine) {
    // The run waits under it: the step's guillotine comes in once it is answered.
    guillotine->cancelInvoke(hazards::names::kAppear);
    // Looks every 0.1 seconds and cancels itself before starting, so StartPlaying runs once. The
    // play screen is already shown meanwhile, but isPlaying stays false and the arm takes no
    // bills.
    invokeRepeating(kStartAfterPrompt, kPromptLook, kPromptLook, [this] {
      if (promptShowing(world())) return;
      cancelInvoke(kStartAfterPrompt);
      StartPlaying();
    });
  } else {
    StartPlaying();
  }
  show(gameUI, true);
  show(menuUI, false);
  show(glowing, false);
  if (topMoneyCanvas) topMoneyCanvas->setEnabled(false);
  // Read again here, because the setting may have changed since onCreate copied it.
  if (_globalManager) runState().holdToGrab = _globalManager->isHoldToGrab;
  eng::Log::info("•••GAME START•••");
  if (totalMoneyContainer) totalMoneyContainer->object().setActive(false);
}

void GameController::StartPlaying() {
  // From here on onUpdate runs the grab cycle in place of the arm's rest movement.
  runState().isPlaying = true;
  if (guillotine) guillotine->Launch();
  if (_dailyMissions) _dailyMissions->ProgressByType(progression::QuestCondition::Type::Play, 1);
}

void GameController::ResetRounds() {
  runState().roundStep = 1;
  runState().score = 0;
  runState().isPlaying = false;
  runState().reviveUsed = false;
  if (cutRevive_) cutRevive_->hideReviveEffect();
  if (guillotine) {
    guillotine->object().setActive(true);
    // The copies are destroyed first and the list emptied after, so no reference to a destroyed
    // guillotine is left for the new run.
    for (auto& copy : guillotine->copies)
      if (copy) world().destroy(*copy);
    guillotine->copies.clear();
  }
  // Comes after roundStep is back at 1, so the first step is set up from the new run's state.
  if (steps_) steps_->InitRoundStep();
  if (_globalManager) runState().stepsInRound = _globalManager->savedGuillotinesInLevel;
  for (auto& ps : comboParticleSystems) {
    if (!ps) continue;
    // Stopped, yet left looping: the combo feedback turns looping off when a chain ends.
    ps->looping = true;
    ps->stop();
  }
  int& showSquareCrossPromo = gameSession(world()).showSquareCrossPromo;
  showSquareCrossPromo += 1;
  // The counter rises with each run start and the prompt comes on the one that takes it from 2 to
  // 3, provided the rateUs preference reads 1. GameToGameover sets the counter back to 1 once it
  // reaches the manager's squareRate.
  if (showSquareCrossPromo == 3 && keys::rateUs.read(world().prefs()) == 1) {
    object().addComponent<ui::RateUsPrompt>().OnRatePopUp();
  }
}

void GameController::MenuToShop() {
  selectionTick(world());
  show(shopUI, true);
  SetMainMenuUI(false, true, false);
  moveCamera(mainCam, ShopCameraPosition);
  // The menu's money pile stays off the shop's page.
  if (totalMoneyContainer) totalMoneyContainer->object().setActive(false);
  // Opening the shop uses up its "new" mark; the tag in the menu is set from this value at the
  // next creation.
  keys::newShop.write(world().prefs(), 0);
  ShowShop(true);
  if (shopManager) shopManager->SetupShop();
  // Lets onUpdate read swipes as page turns; ShopToMenu ends that.
  runState().inShop = true;
}

void GameController::ShopToMenu() {
  selectionTick(world());
  show(shopUI, false);
  runState().inShop = false;
  ShowShop(false);
  if (outfit_) outfit_->ResetWearables();
  ReturnToMain();
}

// Switches the items of every shop page together. Empty entries and pages without a ShopBase are
// passed over.
void GameController::ShowShop(bool showItems) {
  if (!shopManager) return;
  for (auto& page : shopManager->shops)
    if (page)
      if (auto* base = page->getComponent<shop::ShopBase>()) base->ShowItems(showItems);
}

void GameController::MenuToTrophies() {
  selectionTick(world());
  show(trophiesUI, true);
  if (trophies) trophies->object().setActive(true);
  // Skin and top money both stay visible beside the trophies, unlike in settings, where both are
  // hidden.
  SetMainMenuUI(false, true, true);
  show(trophiesUiTag, false);
  moveCamera(mainCam, TrophiesCameraPosition);
  keys::newTrophy.write(world().prefs(), 0);
  MoveCollectedMoneySpot({-20, 8.9f, 6.5f});
}

void GameController::TrophiesToMenu() {
  selectionTick(world());
  show(trophiesUI, false);
  ReturnToMain();
}

void GameController::MenuToSettings() {
  show(settingsUI, true);
  SetMainMenuUI(false, false, true);
  // Has to follow SetMainMenuUI, which turns this canvas on whenever the menu goes off.
  if (topMoneyCanvas) topMoneyCanvas->setEnabled(false);
}

void GameController::SettingsToMenu() {
  if (outfit_ && outfit_->skin()) outfit_->skin()->setActive(true);
  show(settingsUI, false);
  ReturnToMain();
}

// Waits 1.5 seconds, then leaves by one of two ways: an interstitial, whose closing calls
// GameoverToMenu, or a direct call when none can be shown.
eng::Routine GameController::PreGameoverToMenu() {
  co_await eng::wait(1.5f);
  if (publisher::IS_Interstitial::CanShowAds(world()) && _globalManager && _globalManager->isInterstitial)
    _globalManager->isInterstitial->Show();
  else
    GameoverToMenu();
}

void GameController::GameoverToMenu() {
  if (_globalManager) _globalManager->resetFromGameOver = true;
  Restart();
}

void GameController::removeAdHandlers() {
  if (!_globalManager) return;
  if (auto* rewarded = _globalManager->isRewardedVideo.get()) {
    rewarded->onCompleted.remove(Action::bind(this, &GameController::OnRewardedVideoComplete));
    rewarded->onCanceled.remove(Action::bind(this, &GameController::OnRewardedVideoCanceled));
  }
  if (auto* inter = _globalManager->isInterstitial.get())
    inter->onClosed.remove(Action::bind(this, &GameController::GameoverToMenu));
}

void GameController::Restart() {
  // Must precede the load: a handler left on the advert objects would still point at this
  // controller after its scene is gone.
  removeAdHandlers();
  world().scenes().load(1);
}

}  // namespace run
