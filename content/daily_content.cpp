/*
 * Turns the daily design tables into quests and builds the menu tiles and panels that show them.
 * Both features keep their state in components on the game controller's object: the menu tiles add
 * DailyMissions and DailyRewards there, and the panels find the same components and fill in the
 * rest of their fields. The menu is therefore built before the panels. Panels, badges and claimed
 * ticks all start hidden.
 */
#include "content/daily_content.h"

#include <memory>

#include "content/ui_kit.h"
#include "daily/daily_missions.h"
#include "daily/daily_rewards.h"
#include "daily/spark_burst.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/press_guard.h"
#include "engine/ui/slider.h"
#include "run/game_controller.h"

using daily::DailyMissions;
using daily::DailyRewards;
using progression::Quest;
using run::GameController;

namespace content {

namespace {
// Shared by missions and login days. Parts a prize doesn't use are written as well, as 0 or an
// empty id.
void setPrize(Quest& q, const Prize& prize) {
  q.moneyReward = prize.money;
  q.levelReward = prize.levels;
  q.itemReward = prize.item;
}
}  // namespace

Quest makeQuest(const MissionDesign& design) {
  Quest q;
  q.description = design.description;
  q.condition.type = design.type;
  q.condition.goal = design.goal;
  setPrize(q, design.prize);
  return q;
}

// Keeps the order of the designs, which matters for the starting missions because they are handed
// out in order.
std::vector<Quest> makeQuests(const std::vector<MissionDesign>& designs) {
  std::vector<Quest> quests;
  quests.reserve(designs.size());
  for (const auto& d : designs) quests.push_back(makeQuest(d));
  return quests;
}

// One quest per day in calendar order, so index 0 is "Day 1". The condition is left at its
// default.
std::vector<Quest> makeRewardQuests(const std::vector<Prize>& prizes) {
  std::vector<Quest> quests(prizes.size());
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    quests[i].description = "Day " + std::to_string(i + 1);
    setPrize(quests[i], prizes[i]);
  }
  return quests;
}

namespace {

using palette::kBlue;
using palette::kGold;
using palette::kGreen;
using palette::kWhite;

// A small red badge on a button's corner, hidden until a component shows it.
eng::Object& makeBadge(eng::World& w, eng::Object& button) {
  // addCornerBadge returns a part inside the badge, so this steps up to its parent; otherwise
  // hiding it would leave the rest of the badge on the button.
  eng::Object& badge =
      *addCornerBadge(w, "Badge", button, {80, 80}, "!", daily_look::kBadge).object().parent();
  badge.setActive(false);
  return badge;
}

// The menu countdown's pulse while a reward waits.
std::shared_ptr<eng::AnimatorController> pulse() {
  // Built on the first call and shared by every later one, so rebuilding the menu doesn't make
  // another clip.
  static const std::shared_ptr<eng::AnimatorController> controller = [] {
    auto clip = std::make_shared<eng::AnimationClip>(DailyRewards::kPulseState, 0.9f, true);
    // Grows to 1.15 at the middle and is back to 1 at 0.9 seconds, the clip's length, so the loop
    // has no jump. Only X and Y are animated.
    clip->addScale("", {{0, {1, 1, 1}}, {0.45f, {1.15f, 1.15f, 1}}, {0.9f, {1, 1, 1}}}, eng::Axes::XY,
                   eng::Interpolation::Eased);
    auto c = std::make_shared<eng::AnimatorController>();
    c->addState(DailyRewards::kPulseState, clip);
    return c;
  }();
  return controller;
}

// Makes a template, not a visible object. x places it at one end of a slot and direction sends the
// sparks outward and up.
eng::Object& sparkTemplate(eng::World& w, const std::string& name, float x, eng::Vec2 direction,
                           eng::Color color) {
  auto& t = w.createTemplate(name);
  auto& rect = t.addComponent<eng::ui::RectTransform>();
  rect.anchoredPosition = {x, 0};
  rect.sizeDelta = {10, 10};
  auto& sparks = t.addComponent<daily::SparkBurst>();
  sparks.direction = direction;
  sparks.colorA = color;
  sparks.colorB = kWhite;
  return t;
}

// One mission slot: icon, description, bar with the progress over it, reward, and the sparks' holder.
DailyMissions::Mission buildSlot(eng::World& w, eng::Object& panel, int index, float y) {
  // Collects the handles DailyMissions needs to update this slot. Texts start empty, and index
  // only serves the name: 0 becomes "Mission1".
  DailyMissions::Mission m;
  auto& slot =
      makePanel(w, "Mission" + std::to_string(index + 1), panel, {{0, y}, {880, 250}}, daily_look::kSlot);
  frameAsCard(slot, kit_look::kButtonRadius);
  eng::Object& o = slot.object();
  m.rewardImg = &makePanel(w, "RewardIcon", o, {{-360, 10}, {120, 120}}, kWhite);
  m.descText =
      &makeLabel(w, "Description", o, {{70, 70}, {680, 70}}, "", 44, kWhite, eng::ui::Alignment::MiddleLeft);
  auto& bar = makePanel(w, "ProgressBar", o, {{70, -5}, {680, 48}}, daily_look::kBarBack);
  m.slider = &addSliderFill(w, bar.object(), daily_look::kBarFill);
  roundBar(bar);
  // Same box as the bar but a child of the slot and made after it, so the text lies over the fill.
  m.progText = &makeLabel(w, "Progress", o, {{70, -5}, {680, 48}}, "", 34, kWhite);
  m.rewardText = &makeLabel(w, "Reward", o, {{70, -78}, {680, 56}}, "", 40, daily_look::kRewardText,
                            eng::ui::Alignment::MiddleLeft);
  auto& sparks = makeElement(w, "Particles", o, {{0, 0}, {880, 250}});
  sparks.setActive(false);
  m.particles = sparks.ref();
  return m;
}

void buildMissionsPanel(eng::World& w, eng::Object& canvas, GameController& gc, DailyMissions& missions) {
  auto& panelImage = makeCard(w, kMissionsPanelName, canvas, {{0, 0}, {960, 1400}});
  eng::Object& panel = panelImage.object();
  panel.setActive(false);
  missions.panel = panel.ref();
  easeInOnOpen(panel);
  panel.addComponent<eng::ui::PressGuard>();  // the menu opens on it by itself after a game over
  addCardHeader(w, panelImage, "DAILY MISSIONS", daily_look::kHeader);
  missions.remainingTimerPanel =
      &makeLabel(w, "RemainingTimer", panel, {{0, 495}, {900, 60}}, "", 40, kWhite);
  // Slots are 250 high and 280 apart (310, 30, -250), which leaves 30 between them.
  missions.currentM1 = buildSlot(w, panel, 0, 310);
  missions.currentM2 = buildSlot(w, panel, 1, 30);
  missions.currentM3 = buildSlot(w, panel, 2, -250);
  // A mirrored pair: the left template throws its sparks left, the right one right, both at the
  // same upward slope.
  missions.buyParticleL = sparkTemplate(w, "MissionSparksL", -380, {-1, 1.4f}, daily_look::kSparkLeft).ref();
  missions.buyParticleR = sparkTemplate(w, "MissionSparksR", 380, {1, 1.4f}, daily_look::kSparkRight).ref();
  // The order of kRewardIcons is part of the contract: money, level and item are indexed by reward
  // type, with the completed icon in the fourth place.
  for (int i = 0; i < 4; ++i)
    missions.rewardSprites[static_cast<std::size_t>(i)] = {daily_look::kRewardIcons[i].sprite,
                                                           daily_look::kRewardIcons[i].color};
  missions.fillingSpeed = daily_look::kMissionBarFillingSpeed;
  missions.startingMissions = makeQuests(startingMissionDesigns());
  missions.tier1Missions = makeQuests(tier1MissionDesigns());

  auto& fresh =
      makeButton(w, "NewMissionsButton", panel, {{0, -455}, {620, 130}}, "NEW MISSIONS", kGreen, 56);
  addButtonIcon(w, fresh, "icon_video", IconPlace::BeforeLabel);
  // Goes to the game controller, not to the missions component as the close button does. The
  // button stays hidden until its handle below is used to show it.
  bindClick(fresh, gc, &GameController::AcceptNewMissions, "GameController.AcceptNewMissions");
  fresh.object().setActive(false);
  missions.newMissionsBtn = fresh.object().ref();
  bindClick(makeButton(w, "CloseButton", panel, {{0, -610}, {420, 120}}, "CLOSE", kBlue), missions,
            &DailyMissions::OnClosePanel, "DailyMissions.OnClosePanel");
}

void buildRewardsPanel(eng::World& w, eng::Object& canvas, DailyRewards& rewards) {
  auto& panelImage = makeCard(w, kRewardsPanelName, canvas, {{0, 0}, {960, 1400}});
  eng::Object& panel = panelImage.object();
  panel.setActive(false);
  rewards.panel = panel.ref();
  easeInOnOpen(panel);
  addCardHeader(w, panelImage, "DAILY REWARDS", daily_look::kHeader);
  auto& days = makeElement(w, "Days", panel, {{0, 170}, {900, 600}});
  auto& grid = days.addComponent<eng::ui::GridLayout>();
  // Four columns need 4 * 205 + 3 * 20 = 880 of the 900 available. Seven days fill two rows, 2 *
  // 270 + 30 = 570 of 600; an eighth still fits, a ninth would start a third row.
  grid.cellSize = {205, 270};
  grid.spacing = {20, 30};
  grid.columns = 4;
  grid.childAlignment = eng::ui::Alignment::MiddleCenter;
  // Has to be filled before the loop, which takes the number of days, the picture and the prize
  // text from it.
  rewards.rewards = makeRewardQuests(dailyRewardPrizes());
  for (std::size_t i = 0; i < rewards.rewards.size(); ++i) {
    auto& day = makeButton(w, "Day" + std::to_string(i + 1), days, {{0, 0}, {205, 270}}, "", kWhite);
    // The button's own label is switched off because the tile has separate day and prize labels.
    if (auto* label = day.object().findChild("Label")) label->setActive(false);
    makeLabel(w, "DayName", day.object(), {{0, 95}, {200, 60}}, "DAY " + std::to_string(i + 1), 40, kWhite);
    const int kind = rewards.rewards[i].GetRewardType();
    // Prize types are 0 to 2. Any other value gets no picture, which also keeps the completed icon
    // at index 3 from showing as a prize.
    if (kind >= 0 && kind < 3)
      makeIcon(w, "Kind", day.object(), {{0, 10}, {96, 96}}, daily_look::kRewardIcons[kind].sprite);
    makeLabel(w, "Prize", day.object(), {{0, -80}, {200, 90}}, rewards.rewards[i].GetRewardTxt(), 34, kWhite);
    // The claimed tick marks the reward picture, in a white disc so it reads on every colour.
    auto& claimed = makeDisk(w, "Claimed", day.object(), {{52, -22}, {64, 64}}, kWhite);
    makeIcon(w, "Tick", claimed.object(), {{0, 0}, {48, 48}}, "icon_claimed", daily_look::kDayClaimed);
    claimed.object().setActive(false);
    // Pushed once per day, like dayButtons below, so index i means the same day in both lists and
    // in rewards.rewards.
    rewards.claimedMarks.push_back(claimed.object().ref());
    // Days start unpressable, and no click is bound to them here.
    day.setInteractable(false);
    rewards.dayButtons.push_back(&day);
  }
  rewards.colorClaimed = daily_look::kDayClaimed;
  rewards.colorAvailable = daily_look::kDayAvailable;
  rewards.colorClosed = daily_look::kDayClosed;
  rewards.remainingTimerPanel =
      &makeLabel(w, "RemainingTimer", panel, {{0, -300}, {900, 70}}, "", 44, kWhite);
  bindClick(makeButton(w, "CloseButton", panel, {{0, -610}, {420, 120}}, "CLOSE", kBlue), rewards,
            &DailyRewards::OnCloseDaily, "DailyRewards.OnCloseDaily");
}

}  // namespace

// The menu's two tiles stand beside the table, clear of its edges (about 355 units either side of the
// middle).
constexpr eng::Vec2 kMissionsTileAt{-448, 170};
constexpr eng::Vec2 kMenuTileSize{168, 220};
// 36 less than the tile leaves a margin of 18 on each side, so the text is 132 wide. The title
// spans -3 to 53 and the value -86 to -10, so the two don't overlap.
constexpr Box kTileTitle{{0, 25}, {kMenuTileSize.x - 36, 56}};
constexpr Box kTileValue{{0, -48}, {kMenuTileSize.x - 36, 76}};

// Adds both components without looking for existing ones, so call it once and before
// buildDailyPanels; the other order would put a second pair on the controller.
void buildDailyMenuButtons(eng::World& w, eng::Object& menu, GameController& gc) {
  auto& missions = gc.object().addComponent<DailyMissions>();
  auto& rewards = gc.object().addComponent<DailyRewards>();

  auto& missionsButton = makeButton(w, "MissionsButton", menu, {kMissionsTileAt, kMenuTileSize}, "",
                                    daily_look::kMissionsButton);
  makeLabel(w, "Title", missionsButton.object(), kTileTitle, "MISSIONS", 40, kWhite).font =
      eng::ui::TextFont::Display;
  missions.remainingMissionsMain =
      &makeLabel(w, "Count", missionsButton.object(), kTileValue, "0/3", 56, kWhite);
  missions.uiTag = makeBadge(w, missionsButton.object()).ref();
  bindClick(missionsButton, missions, &DailyMissions::OnShowPanel, "DailyMissions.OnShowPanel");

  // Mirrors the missions tile across the middle: x goes from -448 to 448 at the same height.
  auto& dailyButton =
      makeButton(w, "DailyButton", menu, {{-kMissionsTileAt.x, kMissionsTileAt.y}, kMenuTileSize}, "",
                 daily_look::kDailyButton);
  makeLabel(w, "Title", dailyButton.object(), kTileTitle, "DAILY", 40, kWhite).font =
      eng::ui::TextFont::Display;
  auto& countdown = makeLabel(w, "Countdown", dailyButton.object(), kTileValue, "", 34, kWhite);
  // The animator sits on the countdown text, so the pulse scales the text and not the tile.
  countdown.object().addComponent<eng::Animator>(pulse());
  rewards.remainingTimerMain = &countdown;
  rewards.uiTag = makeBadge(w, dailyButton.object()).ref();
  bindClick(dailyButton, rewards, &DailyRewards::OnShowDaily, "DailyRewards.OnShowDaily");
}

// Reuses the components the menu tiles added and adds its own only where one is absent, so the
// panels can also be built without the tiles. The menu count, countdown and badge handles are then
// left unset.
void buildDailyPanels(eng::World& w, eng::Object& canvas, GameController& gc) {
  DailyMissions* missions = gc.getComponent<DailyMissions>();
  if (!missions) missions = &gc.object().addComponent<DailyMissions>();
  DailyRewards* rewards = gc.getComponent<DailyRewards>();
  if (!rewards) rewards = &gc.object().addComponent<DailyRewards>();
  buildMissionsPanel(w, canvas, gc, *missions);
  buildRewardsPanel(w, canvas, *rewards);
}

}  // namespace content
