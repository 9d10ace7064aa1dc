#include "content/scenery.h"

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec3;
namespace look = crowd_look;
namespace layout = crowd_layout;

// A small fixed scramble, so every span of the crowd is dressed alike and the jump back is not seen.
unsigned mix(unsigned a, unsigned b) {
  unsigned h = a * 73856093u ^ b * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  // The multiply carries changes only upward, so this shift brings them back down to the low bits
  // that the modulo in pick reads.
  return h ^ (h >> 15);
}

// The table must not be empty, as the modulo would divide by zero.
template <class T>
const T& pick(const std::vector<T>& from, unsigned h) {
  return from[h % from.size()];
}

// Maps a hash to 0 through 1 with both ends reachable: 999 gives 1, and 1000 wraps to 0.
float unit(unsigned h) { return static_cast<float>(h % 1000u) / 999.0f; }

void addSpectator(std::vector<MeshPart>& parts, Vec3 feet, unsigned h) {
  static const eng::MeshPtr torso = eng::makeBox({0.72f, 0.85f, 0.45f});
  static const eng::MeshPtr head = eng::makeSphere(0.3f, 8, 6);
  static const eng::MeshPtr limb = eng::makeBox({0.17f, 0.7f, 0.17f});
  const Color shirt = pick(look::shirts(), h);
  const Color skin = pick(look::skins(), h >> 4);
  const Color hair = pick(look::hair(), h >> 8);
  // Runs from -7 to 7; the torso takes 0.4 of it, so it tilts by at most 2.8 either way.
  const float lean = (unit(h >> 3) - 0.5f) * 14;
  parts.push_back({torso, feet + Vec3{0, 0.45f, 0}, {0, 0, lean * 0.4f}, Vec3::one(), shirt});
  parts.push_back({head, feet + Vec3{0, 1.15f, 0}, {}, Vec3::one(), skin});
  // The head sphere again, flattened and raised into a cap; the shift toward +z, away from the
  // table, keeps it off the face.
  parts.push_back({head, feet + Vec3{0, 1.27f, 0.03f}, {}, {1.05f, 0.6f, 1.05f}, hair});
  // About a third cheer with both arms up; the others keep them down.
  const bool cheering = (h >> 12) % 3 == 0;
  for (float side : {-1.0f, 1.0f}) {
    if (cheering) {
      parts.push_back({limb, feet + Vec3{side * 0.5f, 1.05f, 0}, {0, 0, -side * 25}, Vec3::one(), shirt});
      parts.push_back({head, feet + Vec3{side * 0.66f, 1.45f, 0}, {}, Vec3::one() * 0.45f, skin});
    } else {
      parts.push_back({limb, feet + Vec3{side * 0.45f, 0.42f, 0}, {0, 0, side * 8}, Vec3::one(), shirt});
    }
  }
}

}  // namespace

namespace {

eng::MeshPtr mergeNow(const std::vector<MeshPart>& parts, const char* name) {
  auto merged = std::make_shared<eng::Mesh>();
  merged->name = name;
  for (const MeshPart& part : parts) {
    if (!part.mesh) continue;
    const eng::Mat4 place = eng::Mat4::trs(part.at, eng::Quat::euler(part.euler), part.scale);
    const auto first = static_cast<std::uint32_t>(merged->positions.size());
    const eng::Mesh& m = *part.mesh;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
      merged->positions.push_back(place.transformPoint(m.positions[i]));
      // Parts are scaled at most unevenly enough to keep their faces' facing; the renderer normalises.
      const Vec3 n = place.transformVector(
          {m.normals[i].x / part.scale.x, m.normals[i].y / part.scale.y, m.normals[i].z / part.scale.z});
      merged->normals.push_back(n.normalized());
      merged->colors.push_back(m.colors.empty()
                                   ? part.color
                                   : Color{m.colors[i].r * part.color.r, m.colors[i].g * part.color.g,
                                           m.colors[i].b * part.color.b, m.colors[i].a * part.color.a});
    }
    for (std::uint32_t index : m.indices) merged->indices.push_back(first + index);
  }
  merged->recalculateBounds();
  return merged;
}

}  // namespace

eng::MeshPtr mergeParts(const std::vector<MeshPart>& parts, const char* name) {
  // Parts made by the mesh cache are named for good by their address, so the same
  // placement of them is the same mesh; any other part makes the merge a new one.
  eng::MeshKey key("merge");
  key.addText(name);
  for (const MeshPart& part : parts) {
    if (part.mesh && !eng::mesh_cache::holds(part.mesh.get())) return mergeNow(parts, name);
    key.add(part.mesh.get()).add(part.at).add(part.euler).add(part.scale).add(part.color);
  }
  return eng::mesh_cache::get(key, [&] { return mergeNow(parts, name); });
}

eng::MeshPtr crowdMesh() {
  std::vector<MeshPart> parts;
  const float left = -layout::kLeftReach;
  const float width = layout::kLeftReach * 2 + layout::kSpan * static_cast<float>(layout::kSpans);
  const float centreX = left + width / 2;
  // The boards in front of the first row, a span's worth repeated, and the rail along their top.
  const float board = layout::kSpan / static_cast<float>(layout::kBoardsPerSpan);
  const eng::MeshPtr boardMesh = eng::makeBox({board - 0.08f, layout::kBoardHeight, 0.3f});
  const eng::MeshPtr stripe = eng::makeBox({board - 0.08f, 0.2f, 0.32f});
  for (int i = static_cast<int>(left / board) - 1; board * static_cast<float>(i) < left + width; ++i) {
    const int inSpan = ((i % layout::kBoardsPerSpan) + layout::kBoardsPerSpan) % layout::kBoardsPerSpan;
    const float x = board * (static_cast<float>(i) + 0.5f);
    parts.push_back({boardMesh,
                     {x, layout::kBoardHeight / 2, -0.2f},
                     {},
                     Vec3::one(),
                     look::boards()[static_cast<std::size_t>(inSpan) % look::boards().size()]});
    parts.push_back({stripe, {x, layout::kBoardHeight * 0.45f, -0.2f}, {}, Vec3::one(), look::kBoardStripe});
  }
  parts.push_back({eng::makeBox({width, 0.14f, 0.42f}),
                   {centreX, layout::kBoardHeight + 0.05f, -0.2f},
                   {},
                   Vec3::one(),
                   look::kRail});
  for (int row = 0; row < layout::kRows; ++row) {
    const float top = layout::kStepRise * static_cast<float>(row) + 0.3f;
    const float z = layout::kStepDepth * (static_cast<float>(row) + 0.5f);
    parts.push_back({eng::makeBox({width, top, layout::kStepDepth}),
                     {centreX, top / 2, z},
                     {},
                     Vec3::one(),
                     row % 2 ? look::kStepDark : look::kStepLight});
    const float spacing = layout::kSpan / static_cast<float>(layout::kPerSpan);
    const int first = -static_cast<int>(layout::kLeftReach / spacing);
    const int last = layout::kPerSpan * layout::kSpans + static_cast<int>(layout::kLeftReach / spacing);
    for (int i = first; i <= last; ++i) {
      // Dressed by the place within the span, so every span looks the same.
      const int inSpan = ((i % layout::kPerSpan) + layout::kPerSpan) % layout::kPerSpan;
      const unsigned h = mix(static_cast<unsigned>(inSpan) + 1u, static_cast<unsigned>(row) + 7u);
      const float jitter = (unit(h >> 5) - 0.5f) * 0.3f;
      // Odd rows sit half a seat over, so heads behind show between the heads in front.
      const float x = spacing * (static_cast<float>(i) + (row % 2 ? 0.5f : 0.0f)) + jitter;
      addSpectator(parts, {x, top, z - 0.1f}, h);
    }
  }
  const float back = layout::kStepDepth * static_cast<float>(layout::kRows);
  parts.push_back(
      {eng::makeBox({width, 14, 0.4f}), {centreX, 7, back + 0.2f}, {}, Vec3::one(), look::kBackWall});

  return mergeParts(parts, "Crowd");
}

eng::Object& buildCrowd(eng::World& w, Vec3 position) {
  auto& crowd = w.createObject("Background");
  crowd.setLocalPosition(position);
  crowd.addComponent<eng::MeshFilter>(crowdMesh());
  auto material = std::make_shared<eng::Material>();
  material->name = "Crowd";
  material->shininess = 0.1f;
  crowd.addComponent<eng::MeshRenderer>(material);
  return crowd;
}

}  // namespace content
