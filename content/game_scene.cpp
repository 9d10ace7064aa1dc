// Build index 1: the game scene. Every object, reference and control binding
// of the scene is wired here.
#include "content/daily_content.h"
#include "content/hazards_content.h"
#include "content/leaderboard_content.h"
#include "content/menu_content.h"
#include "content/progression_content.h"
#include "content/run_content.h"
#include "content/scenery.h"
#include "content/scenes.h"
#include "content/shapes.h"
#include "content/shop_content.h"
#include "content/sound_bank.h"
#include "content/ui_kit.h"
#include "core/music_player.h"
#include "core/scene_names.h"
#include "core/sound_manager.h"
#include "daily/daily_missions.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/press_guard.h"
#include "hazards/guillotine_controller.h"
#include "progression/progress_controller.h"
#include "progression/trophies_controller.h"
#include "run/arm_outfit.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/reward_wheels.h"
#include "run/round_steps.h"
#include "run/run_tuning.h"
#include "run/scene_names.h"
#include "services/safe_area_fitter.h"
#include "shop/shop_manager.h"
#include "ui/button_press_look.h"
#include "ui/camera_shake_view.h"
#include "ui/countdown_ring.h"
#include "ui/counter_tick.h"
#include "ui/grab_hint.h"
#include "ui/light_rays.h"
#include "ui/toast.h"
#include "ui/total_money_container_controller.h"

using core::SoundManager;
using run::GameController;
using ui::Toast;

namespace content {

namespace {

using eng::Vec3;

// The world's look: the sky behind everything, the floor (its colour is the
// run's first; later steps turn its hue) and the menu's glow.
namespace scene_look {
// Used as the camera's clear colour, so it fills whatever the floor and stands leave open.
constexpr eng::Color kSky{0.99f, 0.94f, 0.82f, 1};
constexpr eng::Color kFloor = kFloorStartColor;
// Multiplies the floor colour on every other tile, making it 7% darker; at 1 the checker pattern
// would vanish.
constexpr float kFloorTileShade = 0.93f;
constexpr eng::Color kGlow{1, 0.93f, 0.55f, 0.45f};
constexpr eng::Color kGlowLight{0.25f, 0.2f, 0.05f, 1};
}  // namespace scene_look

// Where the camera looks from and what stands where. The camera looks down
// the table from behind the hand; its size follows the screen (ui/camera_size).
// It draws orthographically, so only where its line of sight runs sets the
// framing: each place stands well back along that line, behind the sleeve.
namespace scene_layout {
constexpr float kCameraPitch = 26;
constexpr Vec3 kPlayCamera{0, 18, -22.8f};
constexpr Vec3 kShopCamera{0, 13, -23.7f};
constexpr Vec3 kTrophiesCamera{-20, 15.4f, -15};
constexpr Vec3 kFloorSize{48, 0.5f, 84};
// The floor's tiles, every other one a shade darker.
constexpr float kFloorTile = 3;
// The stands' foot, beyond the far end of the table and the guillotine coming in.
constexpr Vec3 kCrowdPosition{0, 0, 23.5f};
// The bottom bill of the stack lies on the table, where the bill container turns;
// the bills taken pile up on the floor at the table's right.
constexpr Vec3 kStackBottom{hazard_layout::kStackSpot.x, hazard_layout::kTableTop + 0.05f,
                            hazard_layout::kStackSpot.z};
constexpr Vec3 kTakenPile{4.3f, 0.05f, -2.6f};
// The menu's pool of light on the table, under the money pile and the tier's decoration.
constexpr float kGlowRadius = 3.1f;
constexpr Vec3 kGlowPosition{0.3f, hazard_layout::kTableTop + 0.03f, 8.5f};
}  // namespace scene_layout
using palette::kBlue;
using palette::kGold;
using palette::kGreen;
using palette::kPanel;
using palette::kRed;
using palette::kWhite;
// The shop and the trophy room open over the 3D scene, so they grow less than a panel.
constexpr float kScreenEaseScale = 0.96f;

// The game's sounds, synthesised once per process: over the loader's frames and the
// first frames of the game scene, a share of each frame.
SoundBankSynthesis& soundSynthesis() {
  static SoundBankSynthesis sounds;
  return sounds;
}

const SoundBank& soundBank() { return soundSynthesis().bank(); }

// A money counter ticks softly while it counts (ui/counter_tick.h).
void tickWhileCounting(eng::ui::Text& counter) {
  auto& tick = counter.object().addComponent<ui::CounterTick>();
  tick.text = &counter;
  tick.source = &counter.object().addComponent<eng::AudioSource>();
  tick.clip = soundBank().counterTick;
}

SoundManager& addSoundManager(eng::World& w) {
  auto& sm = w.createObject(core::names::kSoundManager).addComponent<SoundManager>();
  const auto& bank = soundBank();
  sm.bladeHits = bank.bladeHits;
  sm.bladeWooshs = bank.bladeWooshs;
  sm.handCuts = bank.handCuts;
  sm.handGrabs = bank.handGrabs;
  sm.guillotineExposions = bank.guillotineExplosions;
  sm.bossEncounter = bank.bossEncounter;
  sm.wheelSpin = bank.wheelSpin;
  return sm;
}

void addMusic(eng::World& w, GameController& gc) {
  auto& music = w.createObject("Music").addComponent<core::MusicPlayer>();
  music.menuLoop = soundBank().menuMusic;
  music.runLoop = soundBank().runMusic;
  music.playScreen = gc.gameUI;
  music.source = &music.object().addComponent<eng::AudioSource>();
}

struct Screens {
  eng::Object* menu;
  eng::Object* game;
  eng::Object* revive;
  eng::Object* gameover;
  eng::Object* overlay;
  eng::Object* shop;
  eng::Object* trophies;
  eng::Object* settings;
  eng::Object* missions;
  eng::Object* bossReward;
  eng::ui::Text* overlayMoney;
};

// The "new" badge on a menu button's corner.
eng::Ref<eng::Object> addNewTag(eng::World& w, eng::ui::Button& button) {
  return addCornerBadge(w, "NewTag", button.object(), {120, 60}, "new", kGold, palette::kInk)
      .object()
      .parent()
      ->ref();
}

void buildMenu(eng::World& w, eng::Object& canvas, GameController& gc, Screens& s) {
  auto& menu = makeGroup(w, "MenuUI", canvas);
  s.menu = &menu;
  withOutline(makeLabel(w, "Title", menu, {{0, 700}, {1000, 180}}, "TALVERIN", 130, kGold));
  buildMenuLabels(w, menu, gc);
  bindClick(makeButton(w, "PlayButton", menu, {{0, -395}, {620, 170}}, "PLAY", kGreen, 84), gc,
            &GameController::MenuToGame, "GameController.MenuToGame");
  auto& shop = makeButton(w, "ShopButton", menu, {{-330, -590}, {280, 150}}, "SHOP", kBlue);
  bindClick(shop, gc, &GameController::MenuToShop, "GameController.MenuToShop");
  gc.shopUiTag = addNewTag(w, shop);
  auto& trophies = makeButton(w, "TrophiesButton", menu, {{0, -590}, {280, 150}}, "TROPHIES", kBlue, 48);
  bindClick(trophies, gc, &GameController::MenuToTrophies, "GameController.MenuToTrophies");
  gc.trophiesUiTag = addNewTag(w, trophies);
  gc.trophiesUiTag->setActive(false);
  bindClick(makeButton(w, "SettingsButton", menu, {{330, -590}, {280, 150}}, "SETTINGS", kBlue, 48), gc,
            &GameController::MenuToSettings, "GameController.MenuToSettings");
  buildDailyMenuButtons(w, menu, gc);
}

// The first run's cue, over the hand where the first taps land.
void buildGrabHint(eng::World& w, eng::Object& game) {
  auto& hint = game.addComponent<ui::GrabHint>();
  auto& cue = makeGroup(w, "GrabHint", game);
  hint.cue = cue.ref();
  // Dark plates under the white hand and words keep them clear of the light table.
  auto& badge = makeDisk(w, "Hand", cue, {{0, -450}, {220, 220}}, palette::kPanel);
  makeIcon(w, "Icon", badge.object(), {{0, 0}, {160, 160}}, "icon_tap", kWhite);
  hint.hand = &badge.object().addComponent<eng::ui::Presentation>();
  hint.label = &makeChip(w, "Plate", cue, {{0, -640}, {720, 124}}, ui::GrabHint::kTapText, palette::kPanel);
  cue.setActive(false);
}

void buildPlayScreen(eng::World& w, eng::Object& canvas, GameController& gc, Screens& s) {
  auto& game = makeGroup(w, "GameUI", canvas);
  game.setActive(false);
  s.game = &game;
  gc.gameUI = game.ref();
  // The round, its steps or the boss bar, and the next round's number over the crowd.
  makeTopBand(w, "HudBand", game, 330);
  run::RoundSteps& steps = *gc.roundSteps();
  auto& round = withOutline(makeLabel(w, "RoundLabel", game, {{0, 820}, {800, 90}}, "round 1", 64, kWhite));
  auto& nextRound = withOutline(makeLabel(w, "NextRound", game, {{420, 720}, {160, 80}}, "2", 48, kWhite));
  buildProgressBars(w, game, steps);
  buildBossBlade(w, game, steps);
  auto& bossName = withOutline(makeLabel(w, "BossName", game, {{0, 540}, {900, 80}}, "", 56, kGold));
  steps.setLabels(round, nextRound, bossName);
  buildGrabHint(w, game);
  auto& fever = withOutline(makeLabel(w, "FeverText", game, {{0, 420}, {900, 90}}, "FEVER!", 72, kGold));
  fever.object().setActive(false);
  steps.setFever(fever.object());
}

void buildReviveAndGameover(eng::World& w, eng::Object& canvas, GameController& gc, Screens& s) {
  auto& gameover = makeGroup(w, "GameoverUI", canvas);
  gameover.setActive(false);
  s.gameover = &gameover;
  easeInOnOpen(gameover, 1);
  // The screens a cut opens come while the player is still tapping at the stack.
  gameover.addComponent<eng::ui::PressGuard>();
  makeShade(w, gameover);
  auto& record =
      withOutline(makeLabel(w, "NewRecord", gameover, {{0, 640}, {900, 100}}, "NEW RECORD!", 80, kGold));
  record.object().setActive(false);
  auto& round = withOutline(makeLabel(w, "Round", gameover, {{0, 520}, {900, 100}}, "ROUND 1", 72, kWhite));
  auto& earned = makeGroup(w, "MoneyEarned", gameover);
  gc.moneyDisplay()->setEarnedText(
      withOutline(makeLabel(w, "EarnedText", earned, {{0, 300}, {900, 120}}, "$0", 96, kGreen)));
  auto& twice = makeButton(w, "claimDouble", earned, {{0, -200}, {620, 160}}, "CLAIM x2", kGold, 64);
  addButtonIcon(w, twice, "icon_video", IconPlace::BeforeLabel);
  auto& collect = makeButton(w, "CollectButton", gameover, {{0, -420}, {520, 140}}, "", kGreen, 56);
  auto& claim = *collect.object().findChild("Label")->getComponent<eng::ui::Text>();
  claim.text = "COLLECT";
  run::CutRevive& cutRevive = *gc.cutRevive();
  cutRevive.setGameOverScreen(gameover, record.object(), round, earned, collect, claim, twice);

  auto& revive = makeGroup(w, "ReviveUI", canvas);
  revive.setActive(false);
  s.revive = &revive;
  easeInOnOpen(revive, 1);
  makeShade(w, revive);
  // One card in the middle: the question, the time left going round, the video button and,
  // once its delay is over, the quiet way out under it.
  auto& card = makeCard(w, "ReviveCard", revive, {{0, 60}, {780, 960}});
  addCardHeader(w, card, "CONTINUE?");
  auto& countdown = revive.addComponent<ui::CountdownRing>();
  countdown.seconds = run::tuning::kReviveTimeout;
  countdown.ring = &makeRing(w, "TimeLeft", card.object(), {{0, 170}, {250, 250}}, kGreen);
  countdown.count =
      &makeLabel(w, "Count", *countdown.ring->object().parent(), {{0, 0}, {150, 130}}, "", 96, kWhite);
  auto& reviveButton =
      makeButton(w, "ReviveButton", card.object(), {{0, -110}, {620, 180}}, "REVIVE", kGreen, 80);
  if (auto* label = reviveButton.object().findChild("Label")) {
    auto* rect = label->getComponent<eng::ui::RectTransform>();
    rect->anchoredPosition.y += 18;
    rect->sizeDelta.y -= 50;
  }
  addButtonIcon(w, reviveButton, "icon_video", IconPlace::BeforeLabel);
  makeLabel(w, "VideoMark", reviveButton.object(), {{30, -45}, {300, 44}}, "watch a video", 34, kWhite);
  auto& skip = makeLinkButton(w, "NoThanksButton", card.object(), {{0, -330}, {420, 90}}, "No, thanks");
  cutRevive.setReviveOffer(revive, skip.object(), reviveButton, skip);
  skip.object().addComponent<eng::ui::PressGuard>();  // it shows by itself, later than the offer

  auto& overlay = makeGroup(w, "OverlayUI", canvas);
  overlay.setActive(false);
  s.overlay = &overlay;
  cutRevive.setOverlay(overlay);
  s.overlayMoney =
      &withOutline(makeLabel(w, "OverlayMoney", overlay, {{0, 860}, {800, 90}}, "$0", 64, kGreen));
  gc.moneyDisplay()->setOverlayText(*s.overlayMoney);
}

void buildSideScreens(eng::World& w, eng::Object& canvas, GameController& gc, Screens& s) {
  auto& shop = makeGroup(w, "ShopUI", canvas);
  shop.setActive(false);
  s.shop = &shop;
  gc.shopUI = shop.ref();
  easeInOnOpen(shop, kScreenEaseScale);
  // Under the balance, with a gap between them.
  withOutline(makeLabel(w, "Title", shop, {{0, 800}, {900, 64}}, "SHOP", 58, kWhite));
  auto& shopBack = makeButton(w, "BackButton", shop, {{-400, 820}, {180, 110}}, "<", kBlue, 72);
  addButtonIcon(w, shopBack, "icon_back", IconPlace::InsteadOfLabel);
  bindClick(shopBack, gc, &GameController::ShopToMenu, "GameController.ShopToMenu");

  auto& trophies = makeGroup(w, "TrophiesUI", canvas);
  trophies.setActive(false);
  s.trophies = &trophies;
  gc.trophiesUI = trophies.ref();
  easeInOnOpen(trophies, kScreenEaseScale);
  withOutline(makeLabel(w, "Title", trophies, {{0, 820}, {900, 100}}, "TROPHIES", 80, kWhite));
  auto& trophiesBack = makeButton(w, "BackButton", trophies, {{-400, 820}, {180, 110}}, "<", kBlue, 72);
  addButtonIcon(w, trophiesBack, "icon_back", IconPlace::InsteadOfLabel);
  bindClick(trophiesBack, gc, &GameController::TrophiesToMenu, "GameController.TrophiesToMenu");
  auto& fortune = makeGroup(w, "FortunePanel", trophies);
  fortune.setActive(false);
  gc.rewardWheels()->setFortunePanel(fortune);

  auto& settings = makeCard(w, "SettingsUI", canvas, {{0, 0}, {900, 1300}});
  settings.object().setActive(false);
  s.settings = &settings.object();
  gc.settingsUI = settings.object().ref();
  easeInOnOpen(settings.object());
  buildSettingsPanel(w, settings.object(), gc);

  auto& boss = makeCard(w, "BossRewardPanel", canvas, {{0, 0}, {960, 1400}});
  boss.object().setActive(false);
  s.bossReward = &boss.object();
  easeInOnOpen(boss.object());
  boss.object().addComponent<eng::ui::PressGuard>();
  auto& replay = makeButton(w, "ReplayButton", boss.object(), {{0, -420}, {560, 150}}, "SPIN AGAIN", kGold);
  addButtonIcon(w, replay, "icon_video", IconPlace::BeforeLabel);
  auto& next = makeButton(w, "ContinueButton", boss.object(), {{0, -600}, {420, 120}}, "CONTINUE", kGreen);
  gc.rewardWheels()->setBossPanel(boss.object(), replay.object(), next.object());
  // Both show by themselves once the wheel stops.
  for (eng::ui::Button* button : {&replay, &next}) button->object().addComponent<eng::ui::PressGuard>();
}

// A checkered floor in one mesh, its top at height 0; the material's colour tints it.
eng::MeshPtr floorMesh() {
  const Vec3 size = scene_layout::kFloorSize;
  const float tile = scene_layout::kFloorTile;
  // The casts cut off any fraction. With the present sizes this gives 16 by 28, or 448 tiles.
  const int across = static_cast<int>(size.x / tile), along = static_cast<int>(size.z / tile);
  const eng::MeshPtr box = eng::makeBox({tile, size.y, tile});
  std::vector<MeshPart> tiles;
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < along; ++j) {
      // Neighbours differ by one in i or j, so the parity of the sum alternates both ways: tile
      // (0, 0) is full bright, (0, 1) and (1, 0) are shaded, (1, 1) is bright again.
      const float shade = (i + j) % 2 ? scene_look::kFloorTileShade : 1.0f;
      // Places each tile by its centre with the whole floor centred on the origin: for i = 0, 0.5
      // * 3 - 24 = -22.5, so it spans -24 to -21, and the last, i = 15, ends at 24. Half the
      // thickness below zero puts the top at height 0.
      tiles.push_back({box,
                       {(static_cast<float>(i) + 0.5f) * tile - size.x / 2, -size.y / 2,
                        (static_cast<float>(j) + 0.5f) * tile - size.z / 2},
                       {},
                       Vec3::one(),
                       {shade, shade, shade, 1}});
    }
  // Merging leaves one object with one material, so a single colour change retints the whole floor
  // and the shading of the tiles survives it.
  return mergeParts(tiles, "Floor");
}

void buildWorld(eng::World& w, GameController& gc) {
  auto& camObject = w.createObject("Main Camera");
  camObject.setTag("MainCamera");
  camObject.addComponent<ui::CameraShakeView>();
  camObject.setLocalEulerAngles({scene_layout::kCameraPitch, 0, 0});
  auto& cam = camObject.addComponent<eng::Camera>();
  cam.orthographic = true;
  // Fitted to the screen's aspect once the camera fitting starts (ui/camera_size).
  cam.orthographicSize = 10;
  cam.backgroundColor = scene_look::kSky;
  gc.mainCam = &cam;
  gc.defaultCameraPosition = scene_layout::kPlayCamera;
  gc.ShopCameraPosition = scene_layout::kShopCamera;
  gc.TrophiesCameraPosition = scene_layout::kTrophiesCamera;
  camObject.setLocalPosition(gc.defaultCameraPosition);

  gc.floor = makeProp(w, "Floor", nullptr, floorMesh(), scene_look::kFloor).ref();
  gc.background = buildCrowd(w, scene_layout::kCrowdPosition).ref();
  auto& glow = makeProp(w, "Glowing", nullptr, eng::makeCylinder(scene_layout::kGlowRadius, 0.04f, 40),
                        scene_look::kGlow, scene_layout::kGlowPosition);
  glow.getComponent<eng::MeshRenderer>()->sharedMaterial()->emission = scene_look::kGlowLight;
  gc.glowing = glow.ref();
  buildGuillotine(w, gc);

  auto& stackBottom = w.createObject("TargetStackPosition");
  stackBottom.setLocalPosition(scene_layout::kStackBottom);
  gc.roundSteps()->setStackBottom(stackBottom);
  // Taken bills pile up under the spot's grandparent, so the pile can be kept out of the panels as one.
  auto& takenPile = w.createObject("TakenPile");
  auto& spotHolder = w.createObject("GrabbedMoneySpotHolder", &takenPile);
  gc.grabbedMoneySpot = w.createObject("GrabbedMoneySpot", &spotHolder).ref();
  gc.grabbedMoneySpot->setLocalPosition(scene_layout::kTakenPile);
  auto& collectedSpot = w.createObject("CollectedMoneySpot");
  collectedSpot.setLocalPosition({0, 12, -2});
  gc.moneyDisplay()->setCollectedSpot(collectedSpot);

  gc.totalMoneyContainer = &buildMoneyPile(w);
  auto& room = w.createObject("TrophyRoom");
  room.setLocalPosition({-20, 0, 2});
  gc.trophies = &room.addComponent<progression::TrophiesController>();
  room.setActive(false);
  // Boss steps draw their boss from the trophy room.
  if (gc.guillotine) gc.guillotine->bossRoster = gc.trophies;
  gc.shopManager = &w.createObject("ShopManager").addComponent<shop::ShopManager>();
  gc.progressController =
      &w.createObject("ProgressController").addComponent<progression::ProgressController>();

  for (int tier = 0; tier < 3; ++tier) {
    auto& ps = w.createObject("ComboParticles" + std::to_string(tier)).addComponent<eng::ParticleSystem>();
    ps.playOnAwake = false;
    gc.comboParticleSystems.push_back(&ps);
  }
  auto& revive = w.createObject("ReviveParticles");
  revive.addComponent<eng::ParticleSystem>().playOnAwake = false;
  revive.setActive(false);
  gc.cutRevive()->setReviveParticles(*revive.getComponent<eng::ParticleSystem>());
}

// The notice over every screen, on a canvas of its own: the trophy share hides the top canvas
// while it takes its picture.
Toast& buildToast(eng::World& w) {
  auto& canvas = makeCanvas(w, "ToastCanvas", 6);
  auto& toast = canvas.addComponent<Toast>();
  auto& plate = makePanel(w, "Toast", canvas, {{0, -260}, {520, 120}}, {0.08f, 0.09f, 0.13f, 0.92f});
  toast.label = &makeLabel(w, "Label", plate.object(), {{0, 0}, {500, 110}}, "", 56, kWhite);
  toast.label->font = eng::ui::TextFont::Display;
  plate.object().setActive(false);
  toast.plate = plate.object().ref();
  return toast;
}

}  // namespace

eng::ScenePreparation gameScenePreparation() {
  // The crowd is a frame's work of its own; the sounds go on after the build.
  auto sounds = [] { soundSynthesis().makeFor(kSoundBankMsPerFrame); };
  return {sounds, sounds, [] { crowdMesh(); }};
}

eng::SceneFinishing gameSceneFinishing() {
  return [] { return soundSynthesis().makeFor(kSoundBankMsPerFrame); };
}

void buildGameScene(eng::World& w, const MoneyAssets& money) {
  addGlobalManager(w, money);
  SoundManager& sound = addSoundManager(w);

  auto& arm = w.createObject(run::names::kGameController);
  arm.setLocalPosition({0, 1, -3});
  // The outfit and the money display first: the outfit offers the hand to the shop before the
  // controller dresses it, and the display watches the wallet before the daily missions do.
  auto& outfit = arm.addComponent<run::ArmOutfit>();
  auto& display = arm.addComponent<run::MoneyDisplay>();
  auto& gc = arm.addComponent<GameController>();
  gc.setOutfit(outfit);
  gc.setMoneyDisplay(display);
  auto& wheels = arm.addComponent<run::RewardWheels>();
  gc.setRewardWheels(wheels);
  wheels.setController(gc);
  auto& steps = arm.addComponent<run::RoundSteps>();
  gc.setRoundSteps(steps);
  steps.setController(gc);
  auto& cutRevive = arm.addComponent<run::CutRevive>();
  gc.setCutRevive(cutRevive);
  cutRevive.setController(gc);
  gc.sm = &sound;
  gc.source = &arm.addComponent<eng::AudioSource>();
  buildArm(w, gc);

  buildWorld(w, gc);
  outfit.setShop(*gc.shopManager);
  wheels.setTrophyRoom(*gc.trophies);
  wheels.setGuillotine(*gc.guillotine);
  buildRunEffects(w, gc);

  auto& canvas = makeCanvas(w, "Canvas", 0);
  canvas.addComponent<ui::ButtonPressLook>();
  Screens screens{};
  buildMenu(w, canvas, gc, screens);
  gc.menuUI = screens.menu->ref();
  buildPlayScreen(w, canvas, gc, screens);
  buildReviveAndGameover(w, canvas, gc, screens);
  wireReviveAndGameover(cutRevive);
  buildSideScreens(w, canvas, gc, screens);
  buildDailyPanels(w, canvas, gc);
  buildLeaderboardScreen(w, canvas, gc.settingsUI.get());
  auto& rays = makeLightRays(w, "NewTierRays", canvas, {{0, 50}, {1100, 1100}}, palette::kRays);
  rays.setActive(false);
  gc.newTierRays = rays.getComponent<ui::LightRays>();
  screens.missions = gc.getComponent<daily::DailyMissions>()->panel.get();
  addMusic(w, gc);

  auto& top = makeCanvas(w, "TopMoneyCanvas", 5);
  gc.topMoneyCanvas = top.getComponent<eng::ui::Canvas>();
  // The balance keeps to the safe area's top, over the titles of the screens it shows on.
  auto& topSafe = makeGroup(w, "SafeArea", top);
  topSafe.addComponent<services::SafeAreaFitter>();
  auto& topMoney = withOutline(makeLabel(w, "TopMoney", topSafe, {{0, 900}, {800, 90}}, "$0", 64, kGreen));
  gc.moneyDisplay()->setTopText(topMoney);
  tickWhileCounting(topMoney);
  tickWhileCounting(*screens.overlayMoney);
  anchorToNearEdges(topSafe);
  buildProgression(w, gc);
  buildShop(w, gc);
  Toast& toast = buildToast(w);
  if (gc.trophies) gc.trophies->toast = &toast;
  if (gc.shopManager) gc.shopManager->toast = &toast;
  // Last: the menus and effects take their references from everything built above.
  buildScreenEffects(w, gc);
}

}  // namespace content
