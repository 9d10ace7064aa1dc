/*
 * Checks the generated meshes against exact geometry: bounds, normals, winding and enclosed
 * volume. The first two tests run over one table of shapes, and the last projects a box through a
 * real camera. Together they fix a convention: triangles are wound so that their cross product
 * points into the mesh, and those facing the camera appear counter-clockwise on screen.
 */
#include "engine/render/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {

constexpr float kPi = eng::kPi;

struct Shape {
  std::string name;
  std::function<eng::MeshPtr()> make;
  // Half the size on each axis, measured from the origin, so every shape has to be centred there.
  eng::Vec3 boundsHalf;
  float volume;  // 0 for open shapes
  // Set when every face looks away from the centre. It is false for the torus, whose inner faces
  // look towards it.
  bool convex;
};

// Volumes are the exact ones of the smooth shapes. The capsule's height of 2 includes its caps:
// with radius 0.5 that leaves a cylinder of length 1 plus one whole sphere.
std::vector<Shape> shapes() {
  constexpr float r = 0.5f;
  return {
      {"box",
       [] {
         return eng::makeBox({1, 2, 3});
       },
       {0.5f, 1, 1.5f},
       6,
       true},
      {"plane", [] { return eng::makePlane(10, 4, 3); }, {5, 0, 2}, 0, false},
      {"sphere", [] { return eng::makeSphere(r, 48, 32); }, {r, r, r}, 4.0f / 3 * kPi * r * r * r, true},
      {"cone", [] { return eng::makeCone(r, 0, 1, 64); }, {r, 0.5f, r}, kPi * r * r / 3, true},
      {"frustum",
       [] { return eng::makeCone(r, 0.25f, 1, 64); },
       {r, 0.5f, r},
       kPi / 3 * (r * r + r * 0.25f + 0.0625f),
       true},
      {"cylinder", [] { return eng::makeCylinder(r, 2, 64); }, {r, 1, r}, kPi * r * r * 2, true},
      {"capsule",
       [] { return eng::makeCapsule(r, 2, 48, 16); },
       {r, 1, r},
       kPi * r * r * 1 + 4.0f / 3 * kPi * r * r * r,
       true},
      {"wedge",
       [] {
         // Half of the 2 by 1 by 3 box around it, hence a volume of 3.
         return eng::makeWedge({2, 1, 3});
       },
       {1, 0.5f, 1.5f},
       3,
       true},
      {"torus",
       [] { return eng::makeTorus(1, 0.25f, 64, 32); },
       {1.25f, 0.25f, 1.25f},
       2 * kPi * kPi * 1 * 0.0625f,
       false},
  };
}

// Corner k, from 0 to 2, of triangle t: every three indices form one triangle.
eng::Vec3 corner(const eng::Mesh& m, std::size_t t, int k) { return m.positions[m.indices[t * 3 + k]]; }

TEST(Primitives, AreWellFormedWithNormalsOutAndBoundsToSize) {
  for (const Shape& s : shapes()) {
    SCOPED_TRACE(s.name);
    const eng::MeshPtr mesh = s.make();
    ASSERT_TRUE(mesh->valid());
    ASSERT_GT(mesh->triangleCount(), 0u);
    EXPECT_NEAR(mesh->bounds.max.x, s.boundsHalf.x, 1e-4f);
    EXPECT_NEAR(mesh->bounds.max.y, s.boundsHalf.y, 1e-4f);
    EXPECT_NEAR(mesh->bounds.max.z, s.boundsHalf.z, 1e-4f);
    // The lower bound is checked too, so a shape standing on its base instead of centred on it
    // would fail.
    EXPECT_NEAR(mesh->bounds.min.y, -s.boundsHalf.y, 1e-4f);
    for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
      const eng::Vec3 a = corner(*mesh, t, 0), b = corner(*mesh, t, 1), c = corner(*mesh, t, 2);
      eng::Vec3 normals;
      // The sum is not normalised because the checks below use just its sign, with a small
      // tolerance.
      for (int k = 0; k < 3; ++k) normals += mesh->normals[mesh->indices[t * 3 + k]];
      // Stored winding faces into the mesh; vertex normals face out.
      ASSERT_LT(eng::dot(eng::cross(b - a, c - a), normals), 0) << "triangle " << t;
      if (s.convex) {
        ASSERT_GE(eng::dot(normals, (a + b + c) / 3 - mesh->bounds.center()), -1e-4f) << t;
      }
    }
  }
}

TEST(Primitives, ClosedShapesEncloseTheirVolume) {
  for (const Shape& s : shapes()) {
    if (s.volume == 0) continue;
    SCOPED_TRACE(s.name);
    const eng::MeshPtr mesh = s.make();
    double volume = 0;  // divergence theorem; negated because the winding faces in
    for (std::size_t t = 0; t < mesh->triangleCount(); ++t)
      volume -= eng::dot(corner(*mesh, t, 0), eng::cross(corner(*mesh, t, 1), corner(*mesh, t, 2))) / 6.0;
    // Flat facets cut inside the curves, so round shapes hold slightly less than the exact volume.
    // A circle of 64 sides loses about 0.16 percent of its area, well within the two percent
    // allowed.
    EXPECT_NEAR(volume, s.volume, s.volume * 0.02);
  }
}

TEST(Primitives, FacesTowardTheCameraReachTheScreenCounterClockwise) {
  eng::World world;
  auto& camera = world.createObject("cam").addComponent<eng::Camera>();
  camera.object().setPosition({2, 3, -6});
  camera.object().setEulerAngles({20, -15, 0});
  // With the camera looking along +z, the corners (0,0,0), (1,0,0), (0,1,0) appear
  // counter-clockwise and their cross product is +z, away from the viewer. That is why the stored
  // winding points into the mesh.
  const eng::Mat4 vp = camera.projectionMatrix(world.screen().aspect()) * camera.viewMatrix();
  auto ndc = [&](eng::Vec3 p) {
    float clip[4];
    for (int row = 0; row < 4; ++row)
      clip[row] = vp.m[row] * p.x + vp.m[4 + row] * p.y + vp.m[8 + row] * p.z + vp.m[12 + row];
    return eng::Vec2{clip[0] / clip[3], clip[1] / clip[3]};
  };
  const eng::MeshPtr mesh = eng::makeBox();
  int front = 0;
  for (std::size_t t = 0; t < mesh->triangleCount(); ++t) {
    const eng::Vec3 a = corner(*mesh, t, 0);
    const eng::Vec3 outward = mesh->normals[mesh->indices[t * 3]];
    // A face is seen when its outward normal points to the camera's side of its plane. Any corner
    // will do for this, since the triangle is flat.
    const bool facing = eng::dot(outward, camera.object().position() - a) > 0;
    const eng::Vec2 pa = ndc(a), pb = ndc(corner(*mesh, t, 1)), pc = ndc(corner(*mesh, t, 2));
    // Twice the signed area on screen. With y pointing up, a positive value means
    // counter-clockwise.
    const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    EXPECT_EQ(area > 0, facing) << "triangle " << t;
    front += facing;
  }
  // Two triangles for each visible face. From x 2, y 3, z -6 these are the right, top and near
  // faces.
  EXPECT_EQ(front, 6);  // three faces of the box are seen
}

}  // namespace
