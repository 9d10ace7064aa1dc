// The menus' and presentation's scene content: the main menu's labels and
// references, the settings panel with its five toggles and the leaderboard
// button, the menu's money pile with its bundle templates, and the screen
// fitting and effects (camera fitting, safe-area fitting with the notch
// preview, confetti, the money attractor, the camera shake). Everything a
// designer tunes is in the tables below.
#pragma once
#include <string>
#include <vector>

#include "content/hazards_content.h"
#include "engine/core/world.h"

namespace run {
class GameController;
}  // namespace run

namespace ui {
class TotalMoneyContainerController;
}  // namespace ui

namespace content {

namespace menu_look {
inline constexpr eng::Color kBestRound{1, 1, 1, 1};
inline constexpr eng::Color kMoney{0.27f, 0.74f, 0.38f, 1};
inline constexpr eng::Color kToggle{0.2f, 0.24f, 0.34f, 1};
inline constexpr eng::Color kLeaderboard{0.98f, 0.77f, 0.2f, 1};
inline constexpr eng::Color kBack{0.25f, 0.55f, 0.95f, 1};
inline constexpr eng::Color kPrivacy{0.3f, 0.32f, 0.38f, 1};
inline constexpr eng::Color kDelete{0.62f, 0.2f, 0.2f, 1};
inline constexpr eng::Color kBoardsBand{0.08f, 0.09f, 0.13f, 0.86f};
inline constexpr eng::Color kLabel{1, 1, 1, 1};
}  // namespace menu_look

// One icon of a setting: a named picture in a colour, placed in the toggle's cell.
struct IconLook {
  std::string sprite;
  eng::Color color;
  eng::Vec2 center;
  eng::Vec2 size;
};

// A setting's toggle: its object's name and its two icons (children 0 and 1). Icon 1 covers
// icon 0 where both show (an off look under an on mark), so each state shows one picture.
// Its switch reads the setting from one icon: on while icon `switchMark` shows, or while it
// is hidden when `onWhenHidden`.
struct ToggleLook {
  std::string name;
  IconLook icon0;
  IconLook icon1;
  int switchMark = 1;
  bool onWhenHidden = false;
};

// In the panel's order: control scheme, vibrations, blood, screen shake, sound. The icon
// stands left of the switch, the label under both.
inline constexpr eng::Vec2 kToggleIconAt{-100, 40};
inline constexpr eng::Vec2 kToggleSwitchAt{80, 40};
inline constexpr eng::Vec2 kToggleSwitchSize{150, 80};
inline const std::vector<ToggleLook>& settingToggles() {
  static const std::vector<ToggleLook> toggles{
      {"HoldToGrabToggle",
       {"icon_tap", {0.55f, 0.8f, 1, 1}, kToggleIconAt, {100, 100}},
       {"icon_hold", {1, 0.8f, 0.35f, 1}, kToggleIconAt, {100, 100}}},
      {"HapticToggle",
       {"icon_phone", {0.6f, 0.62f, 0.68f, 1}, kToggleIconAt, {100, 100}},
       {"icon_vibration_waves", {1, 0.8f, 0.35f, 1}, kToggleIconAt, {100, 100}}},
      {"BloodToggle",
       {"icon_blood", {0.85f, 0.1f, 0.15f, 1}, kToggleIconAt, {100, 100}},
       {"icon_no_blood", {0.6f, 0.62f, 0.68f, 1}, kToggleIconAt, {100, 100}},
       0},
      {"ScreenShakeToggle",
       {"icon_steady", {0.6f, 0.62f, 0.68f, 1}, kToggleIconAt, {90, 90}},
       {"icon_shake", {1, 0.8f, 0.35f, 1}, kToggleIconAt, {100, 100}}},
      {"SoundToggle",
       {"icon_sound", {0.45f, 0.9f, 0.55f, 1}, kToggleIconAt, {100, 100}},
       {"icon_mute", {0.9f, 0.27f, 0.27f, 1}, kToggleIconAt, {100, 100}},
       1,
       true},
  };
  return toggles;
}
inline constexpr const char* kLeaderboardLabel = "LEADERBOARD";
namespace menu_look {
inline const IconLook kLeaderboardIcon{"icon_leaderboard", {1, 1, 1, 1}, {0, 40}, {100, 100}};
}  // namespace menu_look
inline constexpr const char* kPrivacyLabel = "PRIVACY";
// The settings grid's cell on a 1080 x 1920 screen, and the grid's block.
inline constexpr eng::Vec2 kSettingsCell{400, 250};
inline constexpr eng::Vec2 kSettingsSpacing{24, 24};

// One denomination of the money pile: its amount and the bundle that shows it.
struct BundleLook {
  int amount;
  eng::Vec3 size;  // the bundle's box
  eng::Color color;
  eng::Color band;  // the paper band around it
};

// Lowest first; the pile drops the highest first, so the big bundles lie at the bottom.
inline const std::vector<BundleLook>& moneyBundles() {
  static const std::vector<BundleLook> bundles{
      {100, {1.6f, 0.08f, 0.8f}, {0.42f, 0.78f, 0.42f, 1}, {0.9f, 0.97f, 0.85f, 1}},
      {1000, {1.6f, 0.3f, 0.8f}, {0.35f, 0.7f, 0.38f, 1}, {0.95f, 0.85f, 0.4f, 1}},
      {10000, {1.7f, 0.55f, 0.9f}, {0.28f, 0.6f, 0.32f, 1}, {0.9f, 0.3f, 0.3f, 1}},
      {100000, {1.3f, 0.45f, 0.65f}, {0.98f, 0.8f, 0.25f, 1}, {1, 0.92f, 0.55f, 1}},
  };
  return bundles;
}
// Where the pile lies on the menu: on the table, left of the tier's decoration.
inline constexpr eng::Vec3 kMoneyPilePosition{-1.3f, hazard_layout::kTableTop, 8.4f};
// The ground the pile settles on (its top is the pile's floor).
inline constexpr eng::Vec3 kMoneyPileGround{10, 1, 10};

// The confetti of the celebrations.
inline constexpr eng::Color kConfettiA{1, 0.3f, 0.55f, 1};
inline constexpr eng::Color kConfettiB{0.3f, 0.85f, 1, 1};
// Seconds a payout's money flies free before the attractor draws it in.
inline constexpr float kMoneyAttractDelay = 0.6f;

// The best-round and money labels of the main menu, and its refresh component.
void buildMenuLabels(eng::World& w, eng::Object& menu, run::GameController& gc);
// The settings panel's contents: title, the five toggles and the leaderboard
// button in a grid, and the back button.
void buildSettingsPanel(eng::World& w, eng::Object& panel, run::GameController& gc);
// The money pile on the menu with its bundle templates.
ui::TotalMoneyContainerController& buildMoneyPile(eng::World& w);
// Once every screen is built: the main menu's references, safe-area fitting of
// the full-screen groups with the notch preview, camera fitting, confetti, the
// money attractor, the camera shake and the saved sound setting.
void buildScreenEffects(eng::World& w, run::GameController& gc);

}  // namespace content
