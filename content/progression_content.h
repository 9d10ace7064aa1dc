// The progression's scene content: the level bar with the tier titles, the
// show-off decoration of each tier, the trophy room (tiles, boss hats and
// skins, buttons, share overlay), the boss and trophy wheels with their
// sectors, the reward giver, the new-tier effects and the hidden cheat taps.
// Everything a designer tunes is in the tables below and in bosses.h.
#pragma once
#include <string>
#include <vector>

#include "content/bosses.h"
#include "content/hazards_content.h"
#include "engine/core/world.h"

namespace run {
class GameController;
}  // namespace run

namespace content {

// The player's title in each tier (ten levels a tier).
inline const std::vector<std::string>& tierTitles() {
  static const std::vector<std::string> titles{
      "Street Rat", "Penny Pincher", "Hustler",     "Shopkeeper",       "Landlord",    "Banker",
      "Tycoon",     "Mogul",         "Millionaire", "Multimillionaire", "Billionaire", "Money Emperor",
  };
  return titles;
}

// The six sectors of both fortune wheels, by sector: what the wheel pays for
// each (sector 0 the boss skin, 1, 3, 5 money, 2, 4 a level) is the game's
// rule; the label and colour are the look. Prize shouts take colours 0, 3, 4.
struct WheelSector {
  const char* label;
  eng::Color color;
  const char* icon;  // the reward kind's picture
};
inline const std::vector<WheelSector>& wheelSectors() {
  static const std::vector<WheelSector> sectors{
      {"BOSS\nSKIN", {0.62f, 0.3f, 0.95f, 1}, "icon_item"}, {"$5000", {0.27f, 0.74f, 0.38f, 1}, "icon_money"},
      {"+1 LVL", {0.25f, 0.55f, 0.95f, 1}, "icon_level"},   {"$5000", {0.98f, 0.72f, 0.15f, 1}, "icon_money"},
      {"+1 LVL", {0.95f, 0.35f, 0.55f, 1}, "icon_level"},   {"$5000", {0.2f, 0.75f, 0.75f, 1}, "icon_money"},
  };
  return sectors;
}

// How fast the level bar fills, in bars per second.
inline constexpr int kLevelBarFillingSpeed = 1;

// Builders of the boss models: a hat template and a full-skin template (the
// outfit tree of the hand, rooted at an object named "Skin").
eng::Object& buildBossHat(eng::World& w, const BossDesign& boss, int id);
eng::Object& buildBossSkin(eng::World& w, const BossDesign& boss, int id);
// The show-off decoration template of a tier (placed at the world origin when shown).
eng::Object& buildShowOff(eng::World& w, int tier);
inline constexpr int kShowOffTiers = 12;
// Where the decoration stands on the menu's table, right of the money pile, and its size there.
inline constexpr eng::Vec3 kShowOffSpot{1.9f, hazard_layout::kTableTop, 8.6f};
inline constexpr float kShowOffSize = 0.75f;

// Wires everything above into the game scene; the scene's screens, the trophy
// room object and the wheel panels must exist.
void buildProgression(eng::World& w, run::GameController& gc);

}  // namespace content
