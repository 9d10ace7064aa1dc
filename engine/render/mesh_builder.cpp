/*
 * Collects vertices and triangles in one mesh, which build() finishes with bounds and hands out as
 * shared and read-only. Quads and faces are split into triangles that all go through triangle(),
 * where the winding is set.
 */
#include "engine/render/mesh_builder.h"

namespace eng {

namespace {
constexpr float kMinDoubleArea = 1e-12f;
}

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal) {
  mesh_.positions.push_back(position);
  mesh_.normals.push_back(normal);
  return vertexCount() - 1;
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& p = mesh_.positions;
  // The cross product's length is twice the area; comparing squares avoids a root.
  if (cross(p[b] - p[a], p[c] - p[a]).sqrLength() < kMinDoubleArea * kMinDoubleArea) return;
  // Stored reversed: see the winding note in mesh.h.
  mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
}

void MeshBuilder::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  triangle(a, b, c);
  triangle(a, c, d);
}

void MeshBuilder::face(std::initializer_list<Vec3> corners) {
  if (corners.size() < 3) return;
  const Vec3* v = corners.begin();
  // The first three corners set the normal, so they must not lie on one line.
  const Vec3 normal = cross(v[1] - v[0], v[2] - v[0]).normalized();
  const std::uint32_t first = vertexCount();
  for (Vec3 corner : corners) vertex(corner, normal);
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) triangle(first, first + i, first + i + 1);
}

MeshPtr MeshBuilder::build() {
  mesh_.recalculateBounds();
  return std::make_shared<const Mesh>(std::move(mesh_));
}

}  // namespace eng
