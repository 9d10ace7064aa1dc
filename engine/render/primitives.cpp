#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_cache.h"

namespace eng {

namespace {

// One ring of a surface of revolution about y: its radius and height, and the
// outward normal in the (radial, y) plane.
struct ProfileRow {
  float radius, y, normalRadial, normalY;
};

// Sweeps rows (listed downward along the outside of the profile) around the y axis.
void lathe(MeshBuilder& b, const std::vector<ProfileRow>& rows, int segments) {
  const auto columns = static_cast<std::uint32_t>(segments) + 1;
  const std::uint32_t first = b.vertexCount();
  for (const ProfileRow& row : rows)
    for (std::uint32_t j = 0; j < columns; ++j) {
      const float theta = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const float c = std::cos(theta), s = std::sin(theta);
      b.vertex({row.radius * c, row.y, row.radius * s},
               {row.normalRadial * c, row.normalY, row.normalRadial * s});
    }
  for (std::uint32_t i = 0; i + 1 < rows.size(); ++i)
    for (std::uint32_t j = 0; j < columns - 1; ++j) {
      const std::uint32_t a = first + i * columns + j, below = a + columns;
      b.quad(a, a + 1, below + 1, below);
    }
}

// A flat disc at height y facing up or down.
void disc(MeshBuilder& b, float y, float radius, int segments, bool up) {
  if (radius <= 0) return;
  const Vec3 normal{0, up ? 1.0f : -1.0f, 0};
  const std::uint32_t centre = b.vertex({0, y, 0}, normal);
  for (int j = 0; j <= segments; ++j) {
    const float theta = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
    b.vertex({radius * std::cos(theta), y, radius * std::sin(theta)}, normal);
  }
  for (std::uint32_t j = 1; j <= static_cast<std::uint32_t>(segments); ++j) {
    if (up)
      b.triangle(centre, centre + j + 1, centre + j);
    else
      b.triangle(centre, centre + j, centre + j + 1);
  }
}

int atLeast3(int segments) { return std::max(3, segments); }

// Rows of a quarter circle of radius r from angle phi0 to phi1 (from +y), raised by dy.
void appendArc(std::vector<ProfileRow>& rows, float r, float phi0, float phi1, int steps, float dy) {
  for (int i = 0; i <= steps; ++i) {
    const float phi = phi0 + (phi1 - phi0) * static_cast<float>(i) / static_cast<float>(steps);
    // sin(pi) comes out a hair below zero in floats; the pole must be exact to drop its slivers.
    rows.push_back({std::max(0.0f, r * std::sin(phi)), dy + r * std::cos(phi), std::sin(phi), std::cos(phi)});
  }
}

}  // namespace

MeshPtr makeBox(Vec3 size) {
  return mesh_cache::get(MeshKey("box").add(size), [&] {
    const Vec3 h = size * 0.5f;
    MeshBuilder b("Box");
    // Each side: its normal and two edge directions with cross(u, v) = normal.
    struct Side {
      Vec3 n, u, v;
    };
    const Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    for (const Side& s :
         {Side{x, y, z}, Side{-x, z, y}, Side{y, z, x}, Side{-y, x, z}, Side{z, x, y}, Side{-z, y, x}}) {
      const Vec3 c = scaleBy(s.n, h), u = scaleBy(s.u, h), v = scaleBy(s.v, h);
      b.face({c - u - v, c + u - v, c + u + v, c - u + v});
    }
    return b.build();
  });
}

MeshPtr makePlane(float width, float depth, int subdivisions) {
  return mesh_cache::get(MeshKey("plane").add(width).add(depth).add(subdivisions), [&] {
    const int n = std::max(1, subdivisions);
    const auto columns = static_cast<std::uint32_t>(n) + 1;
    MeshBuilder b("Plane");
    for (std::uint32_t i = 0; i < columns; ++i)
      for (std::uint32_t j = 0; j < columns; ++j)
        b.vertex({width * (static_cast<float>(i) / static_cast<float>(n) - 0.5f), 0,
                  depth * (static_cast<float>(j) / static_cast<float>(n) - 0.5f)},
                 Vec3::up());
    for (std::uint32_t i = 0; i + 1 < columns; ++i)
      for (std::uint32_t j = 0; j + 1 < columns; ++j) {
        const std::uint32_t a = i * columns + j;
        b.quad(a, a + 1, a + columns + 1, a + columns);
      }
    return b.build();
  });
}

MeshPtr makeSphere(float radius, int segments, int rings) {
  return mesh_cache::get(MeshKey("sphere").add(radius).add(segments).add(rings), [&] {
    std::vector<ProfileRow> rows;
    appendArc(rows, radius, 0, kPi, std::max(2, rings), 0);
    MeshBuilder b("Sphere");
    lathe(b, rows, atLeast3(segments));
    return b.build();
  });
}

MeshPtr makeCone(float bottomRadius, float topRadius, float height, int segments) {
  return mesh_cache::get(MeshKey("cone").add(bottomRadius).add(topRadius).add(height).add(segments), [&] {
    const int n = atLeast3(segments);
    const float h = height * 0.5f;
    // The slant's outward normal is perpendicular to its downward direction (rb - rt, -height).
    const Vec3 slant = Vec3{height, bottomRadius - topRadius, 0}.normalized();
    MeshBuilder b("Cone");
    lathe(b, {{topRadius, h, slant.x, slant.y}, {bottomRadius, -h, slant.x, slant.y}}, n);
    disc(b, h, topRadius, n, true);
    disc(b, -h, bottomRadius, n, false);
    return b.build();
  });
}

MeshPtr makeCylinder(float radius, float height, int segments) {
  return mesh_cache::get(MeshKey("cylinder").add(radius).add(height).add(segments), [&] {
    const int n = atLeast3(segments);
    const float h = height * 0.5f;
    MeshBuilder b("Cylinder");
    lathe(b, {{radius, h, 1, 0}, {radius, -h, 1, 0}}, n);
    disc(b, h, radius, n, true);
    disc(b, -h, radius, n, false);
    return b.build();
  });
}

MeshPtr makeCapsule(float radius, float height, int segments, int rings) {
  return mesh_cache::get(MeshKey("capsule").add(radius).add(height).add(segments).add(rings), [&] {
    const int steps = std::max(1, rings);
    const float straight = std::max(0.0f, height * 0.5f - radius);
    std::vector<ProfileRow> rows;
    appendArc(rows, radius, 0, kPi * 0.5f, steps, straight);
    appendArc(rows, radius, kPi * 0.5f, kPi, steps, -straight);
    MeshBuilder b("Capsule");
    lathe(b, rows, atLeast3(segments));
    return b.build();
  });
}

MeshPtr makeWedge(Vec3 size) {
  return mesh_cache::get(MeshKey("wedge").add(size), [&] {
    const float w = size.x * 0.5f, h = size.y * 0.5f, d = size.z * 0.5f;
    // The cross-section: A at the bottom back, B at the bottom front edge, C at the top back.
    const Vec3 a0{-w, -h, -d}, b0{w, -h, -d}, c0{-w, h, -d};
    const Vec3 a1{-w, -h, d}, b1{w, -h, d}, c1{-w, h, d};
    MeshBuilder b("Wedge");
    b.face({a0, b0, b1, a1});  // bottom
    b.face({a0, a1, c1, c0});  // back
    b.face({b0, c0, c1, b1});  // slope
    b.face({a1, b1, c1});      // +z end
    b.face({a0, c0, b0});      // -z end
    return b.build();
  });
}

MeshPtr makeTorus(float radius, float tube, int segments, int sides) {
  return mesh_cache::get(MeshKey("torus").add(radius).add(tube).add(segments).add(sides), [&] {
    const int around = atLeast3(sides);
    std::vector<ProfileRow> rows;
    // Around the tube downward on its outer side: the angle from the outer equator decreases.
    for (int k = around; k >= 0; --k) {
      const float alpha = 2 * kPi * static_cast<float>(k) / static_cast<float>(around);
      rows.push_back(
          {radius + tube * std::cos(alpha), tube * std::sin(alpha), std::cos(alpha), std::sin(alpha)});
    }
    MeshBuilder b("Torus");
    lathe(b, rows, atLeast3(segments));
    return b.build();
  });
}

}  // namespace eng
