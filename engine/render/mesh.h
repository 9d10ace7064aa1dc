// Triangle meshes: the geometry renderers draw and mesh colliders use.
//
// Triangles are wound so that cross(b - a, c - a) points into the mesh
// (clockwise seen from outside in the scene's left-handed axes). The camera's
// view matrix mirrors z, so front faces reach the screen counter-clockwise,
// GL's default.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

// An axis-aligned box.
struct Bounds {
  Vec3 min, max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 extents() const { return size() * 0.5f; }
  // Grows the box to hold p.
  void encapsulate(Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  bool contains(Vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
};

// Names one state of a mesh's data: a number no other state has had, taken afresh when a mesh is
// made, copied or assigned and when its data is edited in place, so a drawing back end can keep
// its copy of the mesh until the data changes.
class MeshStamp {
 public:
  MeshStamp() : value_(next()) {}
  MeshStamp(const MeshStamp&) : value_(next()) {}
  MeshStamp& operator=(const MeshStamp&) {
    value_ = next();
    return *this;
  }
  void renew() { value_ = next(); }
  std::uint64_t value() const { return value_; }

 private:
  static std::uint64_t next();
  std::uint64_t value_;
};

class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;           // one per position
  std::vector<Color> colors;           // empty, or one per position
  std::vector<std::uint32_t> indices;  // three per triangle
  Bounds bounds;

  std::size_t triangleCount() const { return indices.size() / 3; }
  void recalculateBounds();
  // True when every attribute has one entry per position and every index is in range.
  bool valid() const;
  // Call after editing the data of a mesh that may have been drawn already.
  void changed() { stamp_.renew(); }
  std::uint64_t stamp() const { return stamp_.value(); }

 private:
  MeshStamp stamp_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace eng
