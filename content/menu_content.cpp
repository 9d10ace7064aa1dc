/*
 * Builds the main menu's labels, the settings panel and the money pile, then links them and the
 * other screens to the game controller's references. Most of the look comes from the tables in the
 * header, while the code here pairs those tables with component fields and click handlers.
 * buildMenuLabels adds the UI_MainMenu component that buildScreenEffects later looks up and
 * completes, so the labels have to come first. buildScreenEffects reads the controller's
 * references once, as it runs, so the screens, the pile and the camera must be set on the
 * controller before the call. Several of those references may be empty, and the step that needs
 * one is then skipped.
 */
#include "content/menu_content.h"

#include <algorithm>

#include "content/shapes.h"
#include "content/ui_kit.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/grid_layout.h"
#include "hazards/guillotine_controller.h"
#include "progression/progress_controller.h"
#include "run/arm_outfit.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/hidden_cheats.h"
#include "run/money_display.h"
#include "run/reward_wheels.h"
#include "services/safe_area_fitter.h"
#include "shop/shop_manager.h"
#include "ui/add_mesh_collider.h"
#include "ui/boards_settings_row.h"
#include "ui/button_cell_size.h"
#include "ui/camera_shake.h"
#include "ui/camera_size.h"
#include "ui/clip_between_ui.h"
#include "ui/notch_preview.h"
#include "ui/particle_attractor.h"
#include "ui/salute_particles_controller.h"
#include "ui/saved_sound_setting.h"
#include "ui/toggle_switch.h"
#include "ui/total_money_container_controller.h"
#include "ui/ui_main_menu.h"
#include "ui/ui_settings.h"

using run::GameController;
using ui::BoardsSettingsRow;
using ui::ClipBetweenUi;
using ui::UI_MainMenu;
using ui::UI_Settings;

namespace content {

namespace {

using eng::Vec3;

eng::Object& addIcon(eng::World& w, const std::string& name, eng::Object& parent, const IconLook& look) {
  auto& o = makeElement(w, name, parent, {look.center, look.size});
  auto& image = o.addComponent<eng::ui::Image>();
  image.sprite = look.sprite;
  image.color = look.color;
  return o;
}

// Icon 1: a patch of the toggle's colour that hides icon 0, with its picture on it.
void addCoveringIcon(eng::World& w, eng::Object& toggle, const IconLook& look) {
  // The patch is a square on the icon's longer side plus 10, so a 100 x 100 picture gets a 110 x
  // 110 patch. It is centred on icon 1, so it hides icon 0 only while both share a centre, as they
  // do throughout settingToggles(), and icon 0 is no larger than the patch.
  const float side = std::max(look.size.x, look.size.y) + 10;
  auto& cover = makeElement(w, "Icon1", toggle, {look.center, {side, side}});
  cover.addComponent<eng::ui::Image>().color = menu_look::kToggle;
  // The picture is a child of the patch, centred on it, so showing or hiding Icon1 takes both
  // together.
  addIcon(w, "Picture", cover, {look.sprite, look.color, {0, 0}, look.size});
}

// A settings cell's label: under its picture, across the cell inside the button's outline, so a
// cell the screen's shape narrows narrows its label too (which then shrinks to fit).
void placeCellLabel(eng::Object& label) {
  // The anchors set below replace the stretched ones: full width, but a single line at mid-height.
  // The width is then the cell's width less the border and padding on both sides. In a 250-high
  // cell the label reaches from 24 to 100 below the middle, clear of a 110-high icon patch centred
  // 40 above it, which ends 15 below the middle.
  auto& rect = fillParent(label);
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 0.5f};
  rect.anchoredPosition = {0, -62};
  rect.sizeDelta = {-2 * (kit_look::kButtonBorder + kit_look::kLabelPadding), 76};
}

// A toggle: a raised button; icon 0 and icon 1 are its first two children, then the label and the switch.
eng::ui::Button& makeToggle(eng::World& w, eng::Object& grid, const ToggleLook& look, eng::ui::Text*& label) {
  auto& o = makeElement(w, look.name, grid, {{0, 0}, kSettingsCell});
  auto& face = o.addComponent<eng::ui::Image>();
  face.color = menu_look::kToggle;
  frameAsButton(face);
  auto& button = o.addComponent<eng::ui::Button>();
  // The order of creation matters here: the switch below finds its mark by child index, so
  // anything added before the two icons would shift what `switchMark` points at.
  addIcon(w, "Icon0", o, look.icon0);
  addCoveringIcon(w, o, look.icon1);
  // The text starts empty and is handed back through `label`, so that the caller can store it in
  // the settings component.
  label = &makeLabel(w, "Label", o, {}, "", type_scale::kBody, menu_look::kLabel);
  placeCellLabel(label->object());
  auto& onOff = makeSwitch(w, "Switch", o, {kToggleSwitchAt, kToggleSwitchSize});
  // The switch watches one of the two icons instead of the setting itself. Blood uses icon 0 and
  // is on while that shows. Sound uses icon 1, the mute picture, with `onWhenHidden` set, so it is
  // on while that picture is hidden.
  onOff.mark = o.child(static_cast<std::size_t>(look.switchMark))->ref();
  onOff.onWhenShown = !look.onWhenHidden;
  return button;
}

// Turns a component reference into its object, or null when the reference is empty, so callers can
// test and use it in one step.
template <class T>
eng::Object* objectOf(const eng::Ref<T>& ref) {
  return ref ? &ref->object() : nullptr;
}

// Accepts an empty reference and leaves a group that already has a fitter alone, so one group
// never gets two from here.
void fitToSafeArea(const eng::Ref<eng::Object>& group) {
  if (group && !group->getComponent<services::SafeAreaFitter>())
    group->addComponent<services::SafeAreaFitter>();
}

// Does nothing without a menu that already carries UI_MainMenu. The outfit may be absent, but the
// cut-and-revive component must exist because it is used unchecked.
void wireMainMenu(GameController& gc) {
  if (!gc.menuUI) return;
  auto* menu = gc.menuUI->getComponent<UI_MainMenu>();
  if (!menu) return;
  menu->main_showOff = gc.outfit() ? gc.outfit()->showOffHolder() : nullptr;
  menu->main_overlay = gc.glowing;
  menu->main_background = gc.background;
  menu->game_panel = gc.gameUI;
  menu->shop_panel = gc.shopUI;
  menu->gameOver_panel = gc.cutRevive()->gameOverScreen();
  menu->trophies_panel = gc.trophiesUI;
  menu->shop_tag = gc.shopUiTag;
  menu->trophies_tag = gc.trophiesUiTag;
}

// Sets up the confetti and hands its controller to the objects that celebrate. The cheats
// component is optional; the reward wheels must exist.
void buildSalute(eng::World& w, GameController& gc, eng::Object& holder) {
  auto& o = w.createObject("SaluteParticles", &holder);
  auto& ps = o.addComponent<eng::ParticleSystem>();
  ps.playOnAwake = false;
  ps.looping = false;
  ps.duration = 1;
  // With no emission over time, no looping and no play on awake, the system releases nothing by
  // itself, so confetti has to be triggered from code.
  ps.rateOverTime = 0;
  ps.maxParticles = 600;
  // Simulated in world space, pieces already in the air do not follow the emitter if it moves.
  ps.simulationSpace = eng::SimulationSpace::World;
  ps.startLifetime = eng::MinMaxFloat(1.6f, 2.6f);
  ps.startSpeed = eng::MinMaxFloat(9, 15);
  ps.startSize = eng::MinMaxFloat(0.12f, 0.28f);
  ps.startColor = eng::MinMaxColor(kConfettiA, kConfettiB);
  ps.gravityModifier = 0.6f;
  ps.shape.type = eng::ShapeType::Cone;
  ps.shape.radius = 0.3f;
  ps.shape.angle = 20;
  // White leaves the start colour as it is, so only the alpha changes, from opaque to clear over
  // each piece's life.
  ps.colorOverLifetime = {true, eng::Color::white(), {1, 1, 1, 0}};
  gc.saluteParticles = &o.addComponent<ui::SaluteParticlesController>();
  if (auto* cheats = gc.getComponent<run::HiddenCheats>()) cheats->setSalute(*gc.saluteParticles);
  gc.rewardWheels()->setSalute(*gc.saluteParticles);
}

}  // namespace

void buildMenuLabels(eng::World& w, eng::Object& menu, GameController& gc) {
  // The best round and the balance on one plate over the crowd and the rail.
  makePanel(w, "LabelsPlate", menu, {{0, 515}, {560, 190}}, palette::kHudBand).frame.radius =
      kit_look::kCardRadius;
  // The plate covers heights 420 to 610. This label takes 520 to 600 and the money label 430 to
  // 510, which leaves 10 units between them and at either edge. Moving or resizing one means
  // checking all three.
  auto& best = withOutline(
      makeLabel(w, "BestRound", menu, {{0, 560}, {900, 80}}, "round 1", 56, menu_look::kBestRound));
  auto& money = withOutline(makeLabel(w, "Money", menu, {{0, 470}, {900, 80}}, "$0", 64, menu_look::kMoney));
  // Only the two texts are set here. The component's panels, tags and backgrounds are filled in by
  // wireMainMenu once the other screens exist.
  auto& refresh = menu.addComponent<UI_MainMenu>();
  refresh.main_bestRoundText = &best;
  refresh.main_moneyText = &money;
}

namespace {
// Under the panel, on a band of its own: shown only with a boards server.
void buildBoardsSettingsRow(eng::World& w, eng::Object& panel) {
  auto& band = makePanel(w, "BoardsRow", panel, {{0, -725}, {900, 124}}, menu_look::kBoardsBand);
  // On the panel, which is enabled each time the settings open; the band shows when it applies.
  auto& row = panel.addComponent<BoardsSettingsRow>();
  // The component holds the band by reference and sits outside it, so it keeps running while the
  // band is inactive, as it is left at the end of this function.
  row.row = band.object().ref();
  // Three buttons 284 wide stand at -300, 0 and 300, with gaps of 16 and 8 units left at each end
  // of the 900-wide band. Their lower edge is at -28, and the message line below starts at -30, so
  // a taller button would run into it.
  auto& toggle = makeButton(w, "PublicBoards", band.object(), {{-300, 14}, {284, 84}}, "Public boards: off",
                            menu_look::kPrivacy, 36);
  bindClick(toggle, row, &BoardsSettingsRow::TogglePublic, "BoardsSettingsRow.TogglePublic");
  row.publicLabel = toggle.object().getComponentInChildren<eng::ui::Text>(true);
  bindClick(
      makeButton(w, "Account", band.object(), {{0, 14}, {284, 84}}, "Name & device", menu_look::kPrivacy, 36),
      row, &BoardsSettingsRow::OpenAccount, "BoardsSettingsRow.OpenAccount");
  // The caption comes from the row component's own constant, so the button and the component start
  // from the same text.
  auto& remove = makeButton(w, "DeleteMyData", band.object(), {{300, 14}, {284, 84}},
                            BoardsSettingsRow::kDelete, menu_look::kDelete, 36);
  bindClick(remove, row, &BoardsSettingsRow::DeleteMyData, "BoardsSettingsRow.DeleteMyData");
  row.deleteLabel = remove.object().getComponentInChildren<eng::ui::Text>(true);
  row.message = &makeLabel(w, "Message", band.object(), {{0, -45}, {880, 30}}, "", 28, palette::kWhite);
  band.object().setActive(false);
}
}  // namespace

// The panel must already have an Image, because the header is added to it without a check.
void buildSettingsPanel(eng::World& w, eng::Object& panel, GameController& gc) {
  addCardHeader(w, *panel.getComponent<eng::ui::Image>(), "SETTINGS");
  auto& settings = panel.addComponent<UI_Settings>();

  // Two columns of 400 with a gap of 24 take 824 of the 860 width, and three rows of 250 with two
  // gaps take 798 of the 840 height. That holds exactly six cells: the five toggles and the
  // leaderboard button. A seventh would need a fourth row and overflow the block.
  auto& grid = makeElement(w, "Toggles", panel, {{0, 20}, {860, 840}});
  auto& layout = grid.addComponent<eng::ui::GridLayout>();
  layout.cellSize = kSettingsCell;
  layout.spacing = kSettingsSpacing;
  layout.columns = 2;
  layout.childAlignment = eng::ui::Alignment::MiddleCenter;
  // The cell size is given both to the layout and to this component as its 1080-wide reference, so
  // both must come from the same constant.
  grid.addComponent<ui::ButtonCellSize>()._cellSize1080P = kSettingsCell;

  // Ties one toggle to the settings fields that receive its object and label, and to the method
  // its click runs. The pointers lead into `settings`, so filling a slot writes straight to the
  // component.
  struct Slot {
    eng::Ref<eng::Object>* object;
    eng::Ref<eng::ui::Text>* label;
    void (UI_Settings::*toggle)();
    const char* operation;
  };
  // Slots are matched to settingToggles() by position alone, so both lists must keep the same
  // order. Swapping two entries in one of them would put one setting's icons on another's handler.
  const Slot slots[] = {
      {&settings.settings_holdToGrab, &settings.text_holdToGrab, &UI_Settings::ToggleHoldToGrab,
       "UI_Settings.ToggleHoldToGrab"},
      {&settings.settings_haptic, &settings.text_haptic, &UI_Settings::ToggleHaptic,
       "UI_Settings.ToggleHaptic"},
      {&settings.settings_blood, &settings.text_blood, &UI_Settings::ToggleBlood, "UI_Settings.ToggleBlood"},
      {&settings.settings_screenShake, &settings.text_screenShake, &UI_Settings::ToggleScreenShake,
       "UI_Settings.ToggleScreenShake"},
      {&settings.settings_sound, &settings.text_sound, &UI_Settings::ToggleSound, "UI_Settings.ToggleSound"},
  };
  const auto& looks = settingToggles();
  // The loop ends at the shorter list, so an entry without a partner in the other builds no
  // toggle.
  for (std::size_t i = 0; i < std::size(slots) && i < looks.size(); ++i) {
    eng::ui::Text* label = nullptr;
    auto& button = makeToggle(w, grid, looks[i], label);
    *slots[i].object = button.object().ref();
    *slots[i].label = label;
    bindClick(button, settings, slots[i].toggle, slots[i].operation);
  }
  // Added after the toggles, so it takes the sixth cell, the last of the third row.
  auto& board = makeButton(w, "LeaderboardButton", grid, {{0, 0}, kSettingsCell}, kLeaderboardLabel,
                           menu_look::kLeaderboard, 44);
  bindClick(board, settings, &UI_Settings::ShowLeaderboard, "UI_Settings.ShowLeaderboard");
  // Laid out as the toggles are: the picture above, the label below.
  addIcon(w, "Icon", board.object(), menu_look::kLeaderboardIcon);
  if (auto* label = board.object().getComponentInChildren<eng::ui::Text>(true))
    placeCellLabel(label->object());

  bindClick(makeButton(w, "PrivacyButton", panel, {{-215, -520}, {400, 130}}, kPrivacyLabel,
                       menu_look::kPrivacy, 48),
            settings, &UI_Settings::ShowConsent, "UI_Settings.ShowConsent");
  // This click goes to the game controller, unlike the others on the panel, because leaving the
  // settings changes screens.
  bindClick(makeButton(w, "BackButton", panel, {{215, -520}, {400, 130}}, "BACK", menu_look::kBack), gc,
            &GameController::SettingsToMenu, "GameController.SettingsToMenu");
  buildBoardsSettingsRow(w, panel);
}

// Builds the pile's ground and one bundle template per denomination, and returns the container. It
// does not touch the game controller; clipModelsToTheirRoom looks for the pile in
// `totalMoneyContainer` there.
ui::TotalMoneyContainerController& buildMoneyPile(eng::World& w) {
  auto& pile = w.createObject("MoneyPile");
  pile.setLocalPosition(kMoneyPilePosition);
  // The ground the bundles settle on; it goes with the pile when the pile is hidden.
  auto& ground = w.createObject("PileGround", &pile);
  // The box is centred on its object, so lowering it by half its height, 0.5 for a height of 1,
  // brings its top level with the pile's origin, which is at table height.
  ground.setLocalPosition({0, -kMoneyPileGround.y / 2, 0});
  ground.addComponent<eng::BoxCollider>().size = kMoneyPileGround;

  auto& container = pile.addComponent<ui::TotalMoneyContainerController>();
  for (const BundleLook& look : moneyBundles()) {
    auto& bundle = w.createTemplate("Bundle" + std::to_string(look.amount));
    bundle.addComponent<eng::MeshFilter>(eng::makeBox(look.size));
    bundle.addComponent<eng::MeshRenderer>(paint(bundle.name(), look.color));
    bundle.addComponent<ui::AddMeshCollider>();
    auto& band = w.createObject("Band", &bundle);
    // The band takes a fifth of the bundle's length and is 4% larger in height and depth, so its
    // faces stand just outside the bundle's instead of coinciding with them. For the 1000 bundle
    // that gives 0.32 x 0.312 x 0.832.
    band.addComponent<eng::MeshFilter>(
        eng::makeBox({look.size.x * 0.2f, look.size.y * 1.04f, look.size.z * 1.04f}));
    band.addComponent<eng::MeshRenderer>(paint(bundle.name() + " band", look.band));
    // `amounts` and `visuals` grow together, so one index gives an amount and its template. Both
    // keep the table's order, lowest first, which the pile relies on.
    container.amounts.push_back(look.amount);
    container.visuals.push_back(bundle.ref());
  }
  return container;
}

namespace {
// Models shown beside a screen's UI stay out of its controls and titles: the
// hand between the shop's page dots and its bottom buttons and out of the
// settings panel, the menu's money pile and tier decoration under the balance.
void clipModelsToTheirRoom(GameController& gc) {
  // Stays empty when there is no menu or money label; the menu rule at the end is then added
  // without an upper limit.
  eng::Ref<eng::Object> menuMoney;
  if (auto* menu = gc.menuUI ? gc.menuUI->getComponent<UI_MainMenu>() : nullptr; menu && menu->main_moneyText)
    menuMoney = menu->main_moneyText->object().ref();
  // Each rule names the screen it belongs to, then the element the model stays above, then the one
  // it stays below. An empty entry sets no limit on that side.
  auto& arm = gc.object().addComponent<ClipBetweenUi>();
  // The money video button shows on every page (the random one not on the last).
  eng::Object* video = gc.shopUI ? gc.shopUI->findChild("MoneyVideoButton") : nullptr;
  // The shop rule needs both limits, so it is left out when there are no page dots or the video
  // button was not found.
  if (gc.shopManager && !gc.shopManager->shopBullets.empty() && video)
    arm.rules.push_back({gc.shopUI, video->ref(), gc.shopManager->shopBullets.front()});
  arm.rules.push_back({gc.settingsUI, gc.settingsUI, {}});
  // Under the boss reward panel, the hand and the run's pile of taken bills stay below it.
  const eng::Ref<eng::Object> bossPanel = gc.rewardWheels()->bossPanel();
  arm.rules.push_back({bossPanel, {}, bossPanel});
  // The component goes two levels above the spot, so the whole branch holding the bills is
  // clipped, not only the spot. Each parent is checked before the next is followed.
  if (eng::Object* spot = gc.grabbedMoneySpot.get(); spot && spot->parent() && spot->parent()->parent())
    spot->parent()->parent()->addComponent<ClipBetweenUi>().rules = {
        {bossPanel, {}, bossPanel},
        // On the game-over screen the pile stands above the level bar.
        {gc.cutRevive()->gameOverScreen(),
         gc.progressController ? gc.progressController->object().ref() : eng::Ref<eng::Object>(),
         {}}};
  // The pile and the tier decoration get the same rule, and either may be missing without
  // affecting the other.
  for (eng::Object* decoration : {gc.totalMoneyContainer ? &gc.totalMoneyContainer->object() : nullptr,
                                  gc.outfit() ? gc.outfit()->showOffHolder() : nullptr})
    if (decoration) decoration->addComponent<ClipBetweenUi>().rules.push_back({gc.menuUI, {}, menuMoney});
}
}  // namespace

// Runs last among the builders here. The cut-and-revive component, the reward wheels and the money
// display must exist, since they are used unchecked.
void buildScreenEffects(eng::World& w, GameController& gc) {
  wireMainMenu(gc);

  // Safe-area fitting of every full-screen group, and the notch it simulates.
  // Top elements keep to the safe area's top and bottom controls to its foot.
  const run::CutRevive& cutRevive = *gc.cutRevive();
  for (const eng::Ref<eng::Object>& group :
       {gc.menuUI, gc.gameUI, eng::Ref<eng::Object>(cutRevive.gameOverScreen()),
        eng::Ref<eng::Object>(cutRevive.reviveOffer()), eng::Ref<eng::Object>(cutRevive.overlay()), gc.shopUI,
        gc.trophiesUI}) {
    // The fitter helper tolerates an empty group, but the anchoring call takes a plain reference
    // and so needs its own check.
    fitToSafeArea(group);
    if (group) anchorToNearEdges(*group);
  }
  w.createObject("NotchPreview").addComponent<ui::NotchPreview>();

  // One holder serves two users: the confetti is created under it, and the camera sizing below
  // receives it as its particle holder.
  auto& holder = w.createObject("ParticleHolder");
  buildSalute(w, gc, holder);

  if (eng::Object* cam = objectOf(gc.mainCam)) {
    auto& size = cam->addComponent<ui::CameraSize>();
    size.particleHolder = holder.ref();
    auto& shake = cam->addComponent<ui::CameraShake>();
    shake.camTransform = cam->ref();
    // The guillotine gets the shake component that sits on the main camera. Without a camera this
    // block is skipped and the guillotine's `camShake` is not set here.
    if (gc.guillotine) gc.guillotine->camShake = &shake;
  }

  // The money display's own burst is what gets drawn to the collected spot, after 0.6 seconds of
  // free flight. Without a spot, no attractor is added.
  if (eng::Object* spot = gc.moneyDisplay()->collectedSpot()) {
    auto& attractor = spot->addComponent<ui::ParticleAttractor>();
    attractor.AffectedParticles = gc.moneyDisplay()->burst();
    attractor.delay = kMoneyAttractDelay;
  }

  w.createObject("SavedSoundSetting").addComponent<ui::SavedSoundSetting>();
  clipModelsToTheirRoom(gc);
}

}  // namespace content
