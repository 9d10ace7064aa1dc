#include "content/progression_content.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "content/ad_screens.h"
#include "content/daily_content.h"
#include "content/shapes.h"
#include "content/ui_kit.h"
#include "daily/daily_missions.h"
#include "daily/daily_rewards.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/ui/slider.h"
#include "hazards/boss_hat_controller.h"
#include "progression/fortune_wheel_controller.h"
#include "progression/progress_controller.h"
#include "progression/reward_giver.h"
#include "progression/screen_anchor.h"
#include "progression/trophies_controller.h"
#include "progression/wheel_face.h"
#include "run/arm_outfit.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/hidden_cheats.h"
#include "run/reward_wheels.h"
#include "run/round_steps.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"
#include "run/shout_feed.h"
#include "run/shout_tally.h"
#include "services/rate_popup_modal.h"
#include "services/safe_area_fitter.h"
#include "ui/level_bar_band.h"

using daily::DailyMissions;
using progression::FortuneWheelController;
using progression::TrophiesController;
using run::GameController;
using run::HiddenCheats;
using run::RewardWheels;

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
using palette::kBlue;
using palette::kGold;
using palette::kGreen;
using palette::kWhite;

constexpr Color kClear{1, 1, 1, 0};
constexpr Color kBarBack{0.12f, 0.13f, 0.18f, 0.9f};
constexpr Color kBarTarget{0.6f, 0.9f, 0.65f, 1};
// A light room: beaten hats in colour and locked silhouettes both stand out on it.
constexpr Color kRoomFloor{0.62f, 0.66f, 0.76f, 1};
constexpr Color kPlinth{0.8f, 0.81f, 0.86f, 1};
// A beaten boss's plinth glows warm.
constexpr Color kLitPlinth{1, 0.9f, 0.62f, 1};
constexpr Color kLitPlinthGlow{0.45f, 0.32f, 0.08f, 1};
constexpr Color kSilhouette{0.09f, 0.1f, 0.15f, 1};

// "(rare)", as the boss step shouts it, becomes "RARE" in the trophy room.
std::string rarityName(std::string_view shout) {
  std::string name;
  for (char c : shout)
    if (c != '(' && c != ')') name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

eng::ui::Slider& makeBar(eng::World& w, const std::string& name, eng::Object& parent, Box box, Color fill) {
  return addSliderFill(w, makeElement(w, name, parent, box), fill);
}

// The level bar in its band at the foot of the safe area, standing on the ad
// banner with a little air between, on its own canvas so it shows over the
// screens that leave it room (ui/level_bar_band).
constexpr float kLevelBarWidth = 960;

void buildLevelBar(eng::World& w, GameController& gc) {
  progression::ProgressController* pc = gc.progressController.get();
  if (!pc) return;
  auto& canvas = makeCanvas(w, "LevelCanvas", 4);
  auto& band = canvas.addComponent<ui::LevelBarBand>();
  band.canvas = canvas.getComponent<eng::ui::Canvas>();
  const eng::Ref<eng::Object> gameOver = gc.cutRevive()->gameOverScreen();
  const eng::Ref<eng::Object> reviveOffer = gc.cutRevive()->reviveOffer();
  band.roomFor = {{gc.menuUI, gameOver}, {}};
  // The daily panels are built before and kept (closed: inactive); the rate popup is made on demand.
  const auto* dailyMissions = gc.getComponent<DailyMissions>();
  const auto* dailyRewards = gc.getComponent<daily::DailyRewards>();
  const eng::Ref<eng::Object> missions = dailyMissions ? dailyMissions->panel : eng::Ref<eng::Object>{};
  const eng::Ref<eng::Object> rewards = dailyRewards ? dailyRewards->panel : eng::Ref<eng::Object>{};
  const eng::Ref<eng::Object> bossPanel = gc.rewardWheels()->bossPanel();
  band.covering = {
      {gc.gameUI, reviveOffer, gc.shopUI, gc.trophiesUI, gc.settingsUI, bossPanel, missions, rewards}, {}};
  gc.object().addComponent<run::ShoutTally>();
  auto& feed = gc.object().addComponent<run::ShoutFeed>();
  feed.panels = {{reviveOffer, gc.settingsUI, bossPanel, missions, rewards}, {services::kRatePopupName}};
  const run::RoundSteps& steps = *gc.roundSteps();
  if (steps.bossName()) feed.ceiling.push_back(steps.bossName()->object().ref());
  for (eng::Object* bar : {steps.stepBarGroup(), steps.bossBarGroup()})
    if (bar) feed.ceiling.push_back(bar->ref());
  auto& safe = makeGroup(w, "SafeArea", canvas);
  safe.addComponent<services::SafeAreaFitter>();
  eng::Object& bar = pc->object();
  bar.setParent(&safe, false);
  auto& rect = bar.getComponent<eng::ui::RectTransform>() ? *bar.getComponent<eng::ui::RectTransform>()
                                                          : bar.addComponent<eng::ui::RectTransform>();
  rect.anchorMin = {0.5f, 0};
  rect.anchorMax = {0.5f, 0};
  rect.pivot = {0.5f, 0};
  rect.anchoredPosition = {0, kBannerHeight + kLevelBarGap};
  rect.sizeDelta = {kLevelBarWidth, kLevelBarHeight};
  makePanel(w, "Back", bar, {{0, 0}, {kLevelBarWidth, kLevelBarHeight}}, kBarBack);
  pc->progressTarget = &makeBar(w, "ProgressTarget", bar, {{60, -22}, {780, 28}}, kBarTarget);
  pc->progressAnimated = &makeBar(w, "ProgressAnimated", bar, {{60, -22}, {780, 28}}, kGreen);
  pc->playerTitle =
      &makeLabel(w, "PlayerTitle", bar, {{60, 22}, {780, 44}}, tierTitles().front(), 36, kWhite);
  auto& badge = makeDisk(w, "LevelBadge", bar, {{-410, 0}, {88, 88}}, kGold);
  pc->levelField = &makeLabel(w, "Level", badge.object(), {{0, 0}, {88, 88}}, "1", 48, palette::kInk);
  pc->playerTitleArray = tierTitles();
  pc->fillingSpeed = kLevelBarFillingSpeed;
  pc->dailyMissions = gc.getComponent<DailyMissions>();
}

// One decoration per tier beside the hand, and the burst of a new tier.
void buildShowOffs(eng::World& w, GameController& gc) {
  std::vector<eng::Ref<eng::Object>> showOffs;
  showOffs.reserve(kShowOffTiers);
  for (int tier = 0; tier < kShowOffTiers; ++tier) showOffs.push_back(buildShowOff(w, tier).ref());
  if (run::ArmOutfit* outfit = gc.outfit())
    outfit->setShowOffs(std::move(showOffs), w.createObject("ShowOffHolder"));

  auto burst = [&w](const std::string& name, Color a, Color b, float speed, int count) -> eng::Object& {
    auto& o = w.createObject(name);
    o.setLocalPosition(kShowOffSpot + Vec3{0, 1.2f, 0});
    auto& ps = o.addComponent<eng::ParticleSystem>();
    ps.looping = false;
    ps.duration = 1;
    ps.rateOverTime = 0;
    ps.bursts = {{0, count}};
    ps.startColor = eng::MinMaxColor(a, b);
    ps.startSpeed = eng::MinMaxFloat(speed * 0.5f, speed);
    ps.startLifetime = eng::MinMaxFloat(0.6f, 1.2f);
    ps.startSize = eng::MinMaxFloat(0.15f, 0.4f);
    ps.shape.type = eng::ShapeType::Sphere;
    ps.shape.radius = 1;
    o.setActive(false);
    return o;
  };
  if (!gc.smokeParticle)
    gc.smokeParticle = burst("NewTierSmoke", {0.85f, 0.85f, 0.85f, 0.8f}, {1, 1, 1, 0.6f}, 1.5f, 40).ref();
  if (!gc.sparkleParticle) gc.sparkleParticle = burst("NewTierSparkles", kGold, kWhite, 5, 60).ref();
}

// A wheel with its disk, its six sector badges and the pointer; the component
// is on the wheel's object, under a mount that sets its size on screen.
FortuneWheelController& buildWheel(eng::World& w, eng::Object& parent, const std::string& name, Vec2 at,
                                   float size, bool enabled) {
  auto& mount = w.createObject(name + "Mount", &parent);
  auto& mountRect = mount.addComponent<eng::ui::RectTransform>();
  mountRect.anchoredPosition = at;
  mountRect.sizeDelta = {400, 400};
  mount.setLocalScale(Vec3{size, size, 1});
  makeLightRays(w, "Rays", mount, {{0, 0}, {560, 560}}, palette::kRays);
  auto& root = w.createObject(name, &mount);
  root.addComponent<eng::ui::RectTransform>().sizeDelta = {400, 400};
  auto& wheel = root.addComponent<FortuneWheelController>();
  wheel.setEnabled(enabled);
  makeDisk(w, "Rim", root, {{0, 0}, {390, 390}}, kGold);
  auto& disk = makeDisk(w, "Disk", root, {{0, 0}, {360, 360}}, {0.16f, 0.17f, 0.23f, 1});
  wheel.wheel = disk.object().ref();
  // The coloured sectors turn with the disk: sector k spans [60k, 60k + 60) degrees clockwise
  // from the disk's top, a sixth of the round picture turned clockwise by 60k.
  const float sectorShare = 1.0f / static_cast<float>(wheelSectors().size());
  for (std::size_t i = 0; i < wheelSectors().size(); ++i) {
    auto& slice = makeDisk(w, "Slice" + std::to_string(i), disk.object(), {{0, 0}, {350, 350}},
                           eng::lerp(wheelSectors()[i].color, kWhite, 0.15f));
    slice.fillAmount = sectorShare;
    slice.object().setLocalEulerAngles({0, 0, -360.0f * sectorShare * static_cast<float>(i)});
  }
  auto& face = root.addComponent<progression::WheelFace>();
  face.wheel = &wheel;
  face.radius = 122;
  for (std::size_t i = 0; i < wheelSectors().size(); ++i) {
    const WheelSector& sector = wheelSectors()[i];
    auto& badge = makeDisk(w, "Sector" + std::to_string(i), root, {{0, 0}, {92, 92}}, sector.color);
    makeIcon(w, "Kind", badge.object(), {{0, 18}, {42, 42}}, sector.icon);
    makeLabel(w, "Prize", badge.object(), {{0, -20}, {86, 44}}, sector.label, 22, kWhite);
    wheel.sectors.push_back(&badge);
    wheel.defaultColors.push_back(sector.color);
    face.badges.push_back(badge.object().ref());
  }
  makeDisk(w, "Hub", root, {{0, 0}, {70, 70}}, kGold);
  auto& pointer = makeIcon(w, "Pointer", root, {{0, FortuneWheelController::kPointerUpY}, {90, 90}},
                           "icon_pointer", palette::kRed);
  wheel.pointer = pointer.object().ref();
  return wheel;
}

void buildBossPanel(eng::World& w, RewardWheels& wheels) {
  if (!wheels.bossPanel()) return;
  eng::Object& panel = *wheels.bossPanel();
  makeLabel(w, "Title", panel, {{0, 580}, {900, 110}}, "BOSS REWARD", 84, kGold);
  wheels.setBossWheel(buildWheel(w, panel, "BossWheel", {0, 90}, 1.8f, false));
  if (wheels.replayButton())
    if (auto* replay = wheels.replayButton()->getComponent<eng::ui::Button>())
      bindClick(*replay, wheels, &RewardWheels::BossWheel_Replay, "RewardWheels.BossWheel_Replay");
  if (wheels.continueButton())
    if (auto* next = wheels.continueButton()->getComponent<eng::ui::Button>())
      bindClick(*next, wheels, &RewardWheels::BossWheel_Dismiss, "RewardWheels.BossWheel_Dismiss");
}

void buildFortunePanel(eng::World& w, RewardWheels& wheels) {
  if (!wheels.fortunePanel()) return;
  eng::Object& panel = *wheels.fortunePanel();
  makeShade(w, panel);
  makeLabel(w, "Title", panel, {{0, 560}, {900, 110}}, "FORTUNE WHEEL", 80, kGold);
  wheels.setTrophyWheel(buildWheel(w, panel, "TrophyWheel", {0, 40}, 1.8f, true));
}

// Where a trophy's hat hovers over its tile: just above the plinth's top (0.3).
constexpr float kHatOverPlinth = 0.62f;

// The tile every trophy is a copy of: the hovering hat holder, the plinth it
// floats over when not selected, and the frame of the selected tile.
void buildTileTemplate(eng::World& w, eng::Object& room) {
  auto& tile = w.createObject("Tile", &room);
  auto& holder = w.createObject("HatHolder", &tile);
  // Low enough that each hat reads as standing on its own plinth, its bob clear of the top.
  holder.setLocalPosition({0, kHatOverPlinth, 0});
  holder.addComponent<hazards::BossHatController>();
  makeProp(w, "Plinth", &tile, eng::makeCylinder(0.75f, 0.3f), kPlinth, {0, 0.15f, 0});
  auto& frame = w.createObject("Selected", &tile);
  makeProp(w, "Plinth", &frame, eng::makeCylinder(0.75f, 0.3f), {0.98f, 0.77f, 0.2f, 1}, {0, 0.15f, 0});
  makeProp(w, "Ring", &frame, eng::makeTorus(0.95f, 0.08f), {1, 0.9f, 0.4f, 1}, {0, 0.32f, 0});
  frame.setActive(false);
}

// Rows of tiles run toward the camera: the room is turned so the columns run
// across the screen, and set where the trophy camera looks.
constexpr float kRoomYaw = 63.435f;  // atan(2): the column step along +x
constexpr float kRoomScale = 0.95f;
// How far beyond the camera's aim the grid's centre lies, so the last row clears the room's buttons.
constexpr float kRoomLift = 2.4f;
// The room's floor reaches past the edges of the trophy camera's view.
constexpr Vec2 kRoomFloorSize{22, 90};

void placeRoom(eng::Object& room, const GameController& gc) {
  const Vec3 gridCentre = (TrophiesController::kColumnStep * 1.5f + TrophiesController::kRowStep * 2.0f);
  const eng::Quat turn = eng::Quat::euler({0, kRoomYaw, 0});
  const Vec3 offset = turn * (gridCentre * kRoomScale);
  // The trophy camera's line of sight meets the tiles' height here.
  const Vec3 cam = gc.TrophiesCameraPosition;
  const Vec3 look = gc.mainCam ? gc.mainCam->object().forward() : Vec3{0, -0.47f, 0.88f};
  const float t = look.y < -1e-3f ? (cam.y - 1.2f) / -look.y : 20;
  const Vec3 seen = cam + look * t;
  room.setLocalPosition({seen.x - offset.x, 0, seen.z + kRoomLift - offset.z});
  room.setLocalRotation(turn);
  room.setLocalScale(Vec3::one() * kRoomScale);
}

// The room's own floor under the tiles (a separate object: the room holds only tiles).
void buildRoomFloor(eng::World& w, const eng::Object& room) {
  // The turned room lays its columns along x and its rows along -z: the floor is square to the world.
  const Vec3 gridCentre = (TrophiesController::kColumnStep * 1.5f + TrophiesController::kRowStep * 2.0f);
  const Vec3 centre = room.transformPoint(gridCentre);
  makeProp(w, "TrophyRoomFloor", nullptr, eng::makePlane(kRoomFloorSize.x, kRoomFloorSize.y), kRoomFloor,
           {centre.x, 0.02f, centre.z});
}

void buildTrophyRoom(eng::World& w, GameController& gc) {
  TrophiesController* trophies = gc.trophies.get();
  if (!trophies) return;
  eng::Object& room = trophies->object();
  placeRoom(room, gc);
  buildRoomFloor(w, room);
  buildTileTemplate(w, room);
  trophies->bosses.clear();
  for (std::size_t i = 0; i < bossList().size(); ++i) {
    const BossDesign& design = bossList()[i];
    const int id = static_cast<int>(i);
    trophies->bosses.push_back(
        {buildBossHat(w, design, id).ref(), design.name, design.rarity, buildBossSkin(w, design, id).ref()});
  }
  auto locked = std::make_shared<eng::Material>();
  locked->name = "Locked";
  locked->locked = true;
  locked->color = kSilhouette;
  locked->rimColor = {0.6f, 0.7f, 1, 0.6f};
  trophies->lockedMaterial = locked;
  auto lit = std::make_shared<eng::Material>();
  lit->name = "LitPlinth";
  lit->color = kLitPlinth;
  lit->emission = kLitPlinthGlow;
  trophies->litPlinthMaterial = lit;
  trophies->rarityLooks.clear();
  for (const run::tuning::Rarity& r : run::tuning::kRarities)
    trophies->rarityLooks.push_back({rarityName(r.text), eng::lerp(r.color, kWhite, 0.35f)});
  trophies->pc = gc.progressController;
  trophies->topMoneyCanvas = gc.topMoneyCanvas;

  if (!gc.trophiesUI) return;
  eng::Object& ui = *gc.trophiesUI;
  auto& interfaceParts = makeGroup(w, "NotInScreenshot", ui);
  trophies->notInScreenshot = interfaceParts.ref();
  trophies->progressText = &withOutline(makeLabel(w, "ProgressText", interfaceParts, {{0, 720}, {900, 70}},
                                                  "bosses defeated: 0/0", 48, kWhite));
  // A slim plate whose top keeps below the bottom row of tiles on a squat screen too.
  makeCard(w, "PickedPlate", interfaceParts, {{0, -462}, {760, 116}});
  auto& picked = makeLabel(w, "PickedName", interfaceParts, {{0, -436}, {900, 62}}, "", 56, kWhite);
  picked.font = eng::ui::TextFont::Display;
  trophies->selectedName = &withOutline(picked);
  trophies->selectedDetail =
      &withOutline(makeLabel(w, "PickedDetail", interfaceParts, {{0, -490}, {900, 44}}, "", 36, kWhite));
  auto& spin =
      makeButton(w, "SpinWheelButton", interfaceParts, {{190, -600}, {460, 130}}, "SPIN  $50,000", kGold, 52);
  spin.setInteractable(false);
  bindClick(spin, *gc.rewardWheels(), &RewardWheels::ShowTrophyFortune, "RewardWheels.ShowTrophyFortune");
  trophies->spinWheelBtn = &spin;
  auto& share = makeButton(w, "ShareButton", interfaceParts, {{-300, -600}, {300, 130}}, "SHARE", kBlue, 52);
  addButtonIcon(w, share, "icon_share", IconPlace::BeforeLabel);
  bindClick(share, *trophies, &TrophiesController::OnShareClicked, "TrophiesController.OnShareClicked");
  trophies->shareBtnObj = share.object().ref();

  // One invisible button over each tile, following it on screen.
  auto& tiles = makeGroup(w, "TileButtons", interfaceParts);
  tiles.setAsFirstSibling();
  trophies->buttons.clear();
  const int count = std::max<int>(TrophiesController::kTileButtons, static_cast<int>(bossList().size()));
  for (int i = 0; i < count; ++i) {
    auto& image = makePanel(w, "Tile" + std::to_string(i), tiles, {{0, 0}, {190, 190}}, kClear);
    auto& button = image.object().addComponent<eng::ui::Button>();
    button.operationName = "TrophiesController.OnTrophyClicked(" + std::to_string(i) + ")";
    auto& anchor = image.object().addComponent<progression::ScreenAnchor>();
    anchor.space = room.ref();
    anchor.localPoint = TrophiesController::tilePosition(i) + Vec3{0, 1.2f, 0};
    trophies->buttons.push_back(&button);
  }

  auto& overlay = makeGroup(w, "ScreenshotOverlay", ui);
  overlay.setActive(false);
  trophies->screenshotOverlay = overlay.ref();
  // The room's own title and back control are covered by the overlay's heading.
  makePanel(w, "Heading", overlay, {{0, 820}, {1080, 180}}, {0.08f, 0.09f, 0.13f, 1});
  makeLabel(w, "HeadingText", overlay, {{0, 820}, {1000, 110}}, "MY TROPHIES", 80, kGold);
  makeCard(w, "Banner", overlay, {{0, -590}, {1000, 200}});
  makeLabel(w, "LevelCaption", overlay, {{-360, -550}, {220, 50}}, "LEVEL", 40, kGold);
  trophies->levelText = &makeLabel(w, "LevelText", overlay, {{-360, -620}, {220, 90}}, "1", 80, kWhite);
  trophies->titleText = &makeLabel(w, "TitleText", overlay, {{120, -550}, {700, 60}}, "", 48, kWhite);
  trophies->moneyScreenshotText =
      &makeLabel(w, "MoneyText", overlay, {{120, -630}, {700, 80}}, "$0", 64, kGreen);
}

// Hidden taps in the menu: the title's left end pays money, its right end
// levels, the top-left corner unlocks everything.
void buildHiddenCheats(eng::World& w, GameController& gc, progression::RewardGiver& giver) {
  if (!gc.menuUI) return;
  auto& cheats = gc.object().addComponent<HiddenCheats>();
  cheats.setRewardGiver(giver);
  cheats.setController(gc);
  eng::Object& menu = *gc.menuUI;
  struct Tap {
    const char* name;
    Box box;
    void (HiddenCheats::*operation)();
    const char* operationName;
  } taps[] = {
      {"CheatMoney", {{-400, 700}, {200, 180}}, &HiddenCheats::CheatMoney, "HiddenCheats.CheatMoney"},
      {"CheatLvlUp", {{400, 700}, {200, 180}}, &HiddenCheats::CheatLvlUp, "HiddenCheats.CheatLvlUp"},
      {"CheatUnlockAll",
       {{-470, 890}, {140, 140}},
       &HiddenCheats::CheatUnlockAll,
       "HiddenCheats.CheatUnlockAll"},
  };
  for (const Tap& tap : taps) {
    auto& image = makePanel(w, tap.name, menu, tap.box, kClear);
    bindClick(image.object().addComponent<eng::ui::Button>(), cheats, tap.operation, tap.operationName);
  }
}

}  // namespace

void buildProgression(eng::World& w, GameController& gc) {
  // The giver pays the daily panels' prizes and gives levels through the level bar.
  auto& giver = w.createObject("RewardGiver").addComponent<progression::RewardGiver>();
  giver.levelBar = gc.progressController;
  if (auto* missions = gc.getComponent<DailyMissions>()) missions->rewardGiver = &giver;
  if (auto* daily = gc.getComponent<daily::DailyRewards>()) daily->rewardGiver = &giver;
  buildLevelBar(w, gc);
  buildShowOffs(w, gc);
  RewardWheels& wheels = *gc.rewardWheels();
  wheels.setRewardGiver(giver);
  buildBossPanel(w, wheels);
  buildFortunePanel(w, wheels);
  buildTrophyRoom(w, gc);
  buildHiddenCheats(w, gc, giver);
}

}  // namespace content
