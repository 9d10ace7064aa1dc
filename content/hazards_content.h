// The guillotine's scene content: the ordinary and boss guillotine templates
// with their blade, tables, lines and blood pool, the blade's fall, the boss
// hat, the bills and the bonus object, the three gauges, the strike flash and
// the particles. Everything a designer tunes is in the tables below.
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace run {
class GameController;
}  // namespace run

namespace hazards {
class GuillotineController;
}  // namespace hazards

namespace content {

namespace hazard_look {
// The frame: warm wood posts and beam, darker trim, iron on the blade's back.
inline constexpr eng::Color kWood{0.88f, 0.56f, 0.28f, 1};
inline constexpr eng::Color kDarkWood{0.62f, 0.34f, 0.15f, 1};
inline constexpr eng::Color kIron{0.25f, 0.27f, 0.32f, 1};
// Share of the frame's own colour it gives off, so its shaded faces stay warm and light.
inline constexpr float kFrameGlow = 0.15f;
// The blade's face and its bright cutting edge, and the light they give back.
inline constexpr eng::Color kSteel{0.74f, 0.8f, 0.88f, 1};
inline constexpr eng::Color kSteelShine{0.118f, 0.128f, 0.141f, 1};
inline constexpr eng::Color kEdge{0.95f, 0.97f, 1, 1};
inline constexpr eng::Color kEdgeShine{0.25f, 0.26f, 0.3f, 1};
// The line each blade hangs from.
inline constexpr eng::Color kRope{0.93f, 0.84f, 0.62f, 1};
inline constexpr eng::Color kBlood{0.72f, 0.03f, 0.06f, 1};
// The table: its top, the rim round it and the legs.
inline constexpr eng::Color kTable{0.96f, 0.8f, 0.56f, 1};
inline constexpr eng::Color kTableRim{0.78f, 0.5f, 0.28f, 1};
inline constexpr eng::Color kTableLegs{0.58f, 0.35f, 0.18f, 1};
// The hand's lane painted on the table.
inline constexpr eng::Color kGuideLine{1, 1, 1, 1};
inline constexpr eng::Color kDangerStripe{0.95f, 0.3f, 0.28f, 1};
// A bill: green paper, a pale print, a dark green seal.
inline constexpr eng::Color kBill{0.3f, 0.78f, 0.36f, 1};
inline constexpr eng::Color kBillPrint{0.78f, 0.95f, 0.72f, 1};
inline constexpr eng::Color kBillSeal{0.12f, 0.48f, 0.2f, 1};
inline constexpr eng::Color kBillGlow{0.036f, 0.094f, 0.043f, 1};
inline constexpr eng::Color kDisco{1, 0.3f, 0.9f, 1};
inline constexpr eng::Color kSpark{1, 0.92f, 0.5f, 1};
}  // namespace hazard_look

// Where things stand. The table top is where the stack's bottom bill lies; the
// bill container turns about the stack's spot, so it sits where the scene's
// target stack position is.
namespace hazard_layout {
// A tall table, so the stack's top is close under the hand that reaches for it.
inline constexpr float kTableTop = 1.4f;
inline constexpr eng::Vec3 kStackSpot{0, 0, 4};
// The guillotine sits this far beyond its movable base, so its blades fall
// over the hand at the stack while the cut stump hangs over the base.
inline constexpr float kBladeDepth = 3.5f;
// Blade root space (the root is scaled by the guillotine's height): the
// blade's resting centre, and the lowest height of its edge. The fall's pace
// is the game's: the edge drives down into the table, below the hand's reach.
inline constexpr float kBladeRestY = 8.4f;
inline constexpr float kBladeLowY = 0.62f;
// Height where the blade meets the hand, in blade root space.
inline constexpr float kStrikeY = 3.45f;
inline constexpr float kFrameHalfWidth = 2.2f;
inline constexpr float kBladeWidth = 4;
inline constexpr float kTableLength = 14;
inline constexpr float kTableWidth = 7.2f;
// A bill: paper size and thickness (the stack lays them 0.1 apart).
inline constexpr eng::Vec3 kBillSize{1.7f, 0.1f, 0.85f};
inline constexpr eng::Vec3 kHatRest{0, 8.9f, 0};
// The crowd backdrop's x at rest in its holder (the guillotine scrolls it from there).
inline constexpr float kCrowdRestX = 8;
}  // namespace hazard_layout

// The blade's fall: down through the hand, a short rest on the table, back up.
struct BladeFall {
  float fallSeconds = 0.1f;
  float restSeconds = 0.15f;
  float riseSeconds = 0.35f;
};
inline constexpr BladeFall kBladeFall{};

// One guillotine's frame and manner. Which boss comes, its name and its hat
// are in the boss list (content/bosses.h); these looks go to the bosses in
// turn, boss id modulo their count.
struct GuillotineLook {
  eng::Color frame = hazard_look::kWood;
  eng::Color trim = hazard_look::kDarkWood;
  eng::Color steel = hazard_look::kSteel;
  float height = 0.8f;  // the blade root's vertical scale, 0.7 to 0.9
  bool stuns = false;   // its blades stun a hand that holds no bill, once per blade
};

inline const GuillotineLook& ordinaryGuillotine() {
  static const GuillotineLook look{};
  return look;
}

inline const std::vector<GuillotineLook>& bossGuillotineLooks() {
  static const std::vector<GuillotineLook> looks{
      {{0.3f, 0.3f, 0.34f, 1}, {0.85f, 0.7f, 0.25f, 1}, hazard_look::kSteel, 0.85f, false},
      {{0.75f, 0.2f, 0.3f, 1}, {0.98f, 0.8f, 0.25f, 1}, {0.9f, 0.88f, 0.8f, 1}, 0.88f, false},
      {{0.3f, 0.25f, 0.6f, 1}, {0.6f, 0.85f, 1, 1}, {0.7f, 0.85f, 1, 1}, 0.9f, true},
      {{0.7f, 0.45f, 0.2f, 1}, {0.3f, 0.18f, 0.1f, 1}, hazard_look::kSteel, 0.86f, true},
      {{0.15f, 0.12f, 0.12f, 1}, {0.85f, 0.1f, 0.1f, 1}, {0.55f, 0.55f, 0.6f, 1}, 0.9f, true},
      {{0.2f, 0.5f, 0.45f, 1}, {0.95f, 0.95f, 0.9f, 1}, hazard_look::kSteel, 0.84f, false},
  };
  return looks;
}

// Pieces that may dress the table (the first is the plain table, always shown).
enum class TablePiece { Plain, Candles, Books, Goblets, DiscoBall };
inline const std::vector<TablePiece>& tablePieces() {
  static const std::vector<TablePiece> pieces{TablePiece::Plain, TablePiece::Candles, TablePiece::Books,
                                              TablePiece::Goblets, TablePiece::DiscoBall};
  return pieces;
}

// Gauges on the screen, in canvas units.
inline constexpr float kGaugeSize = 120;

// Builds the guillotine with its templates, effects and gauges and wires it to the controller.
hazards::GuillotineController& buildGuillotine(eng::World& w, run::GameController& gc);

}  // namespace content
