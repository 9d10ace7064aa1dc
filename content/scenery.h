// The game scene's scenery: the crowd in the stands behind the table, built
// as one merged, vertex-coloured mesh so hundreds of little people cost a
// single renderer. Everything a designer tunes is in the tables below.
#pragma once
#include <vector>

#include "engine/core/world.h"
#include "engine/render/mesh.h"

namespace content {

// One primitive placed into a merged mesh, in the merged mesh's space.
struct MeshPart {
  eng::MeshPtr mesh;
  eng::Vec3 at;
  eng::Vec3 euler;
  eng::Vec3 scale = eng::Vec3::one();
  eng::Color color = eng::Color::white();
};

// The parts as one mesh with a colour per vertex (drawn times the material's colour).
eng::MeshPtr mergeParts(const std::vector<MeshPart>& parts, const char* name);

namespace crowd_look {
// The stands: steps rising away from the table, in two alternating shades.
inline constexpr eng::Color kStepLight{0.98f, 0.86f, 0.62f, 1};
inline constexpr eng::Color kStepDark{0.93f, 0.74f, 0.5f, 1};
// The boards in front of the first row, each with a white stripe, and the rail along their top.
inline const std::vector<eng::Color>& boards() {
  static const std::vector<eng::Color> colors{{0.95f, 0.33f, 0.35f, 1},
                                              {1, 0.78f, 0.22f, 1},
                                              {0.28f, 0.62f, 0.98f, 1},
                                              {0.4f, 0.82f, 0.45f, 1},
                                              {0.98f, 0.55f, 0.2f, 1}};
  return colors;
}
inline constexpr eng::Color kBoardStripe{1, 1, 1, 1};
inline constexpr eng::Color kRail{0.95f, 0.95f, 0.97f, 1};
inline constexpr eng::Color kBackWall{0.55f, 0.36f, 0.62f, 1};
// Shirts, skin tones and hair the spectators are dressed from.
inline const std::vector<eng::Color>& shirts() {
  static const std::vector<eng::Color> colors{
      {0.95f, 0.35f, 0.35f, 1}, {0.3f, 0.6f, 0.95f, 1},  {1, 0.78f, 0.25f, 1},  {0.45f, 0.8f, 0.45f, 1},
      {0.75f, 0.45f, 0.9f, 1},  {1, 0.55f, 0.25f, 1},    {0.3f, 0.8f, 0.8f, 1}, {0.95f, 0.5f, 0.7f, 1},
      {0.95f, 0.95f, 0.95f, 1}, {0.35f, 0.4f, 0.55f, 1},
  };
  return colors;
}
inline const std::vector<eng::Color>& skins() {
  static const std::vector<eng::Color> colors{
      {0.98f, 0.8f, 0.66f, 1}, {0.86f, 0.64f, 0.46f, 1}, {0.62f, 0.42f, 0.28f, 1}, {0.95f, 0.72f, 0.55f, 1}};
  return colors;
}
inline const std::vector<eng::Color>& hair() {
  static const std::vector<eng::Color> colors{
      {0.25f, 0.16f, 0.1f, 1}, {0.9f, 0.75f, 0.35f, 1}, {0.12f, 0.1f, 0.1f, 1}, {0.7f, 0.3f, 0.15f, 1}};
  return colors;
}
}  // namespace crowd_look

namespace crowd_layout {
// The guillotine scrolls the crowd by this much across a round and then jumps
// it back, so the crowd repeats itself every span along x.
inline constexpr float kSpan = 13.3f;
// Boards per span, and their height.
inline constexpr int kBoardsPerSpan = 5;
inline constexpr float kBoardHeight = 1.1f;
// Spectators per span and row, rows of the stands, and each step's rise and depth.
inline constexpr int kPerSpan = 10;
inline constexpr int kRows = 5;
inline constexpr float kStepRise = 0.8f;
inline constexpr float kStepDepth = 1.2f;
// The crowd reaches this far left of its origin and this many spans to the right.
inline constexpr float kLeftReach = 7.5f;
inline constexpr int kSpans = 3;
}  // namespace crowd_layout

// The crowd backdrop: stands, barrier and spectators, with its origin at the
// foot of the barrier, the stands rising toward +z.
// The stands and everyone in them as one mesh (made once per process).
eng::MeshPtr crowdMesh();
eng::Object& buildCrowd(eng::World& w, eng::Vec3 position);

}  // namespace content
