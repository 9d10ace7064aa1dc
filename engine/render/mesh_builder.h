// Assembles a mesh from vertices and faces, keeping the engine's winding in
// one place: callers list corners so that cross(b - a, c - a) points out of
// the surface, and the builder stores them the way renderers expect.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/render/mesh.h"

namespace eng {

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }

  std::uint32_t vertex(Vec3 position, Vec3 normal);
  // Corners of existing vertices with cross(b - a, c - a) pointing outward.
  // Triangles without area (at the poles of a sphere, say) are left out.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  // A flat convex polygon with vertices and a normal of its own, corners in outward order.
  void face(std::initializer_list<Vec3> corners);

  std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(mesh_.positions.size()); }
  MeshPtr build();

 private:
  Mesh mesh_;
};

}  // namespace eng
