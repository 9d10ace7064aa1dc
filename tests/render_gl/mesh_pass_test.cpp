// Building the mesh batches: what is drawn, in which order, and that
// transforms keep normals and windings right.
#ifdef TALVERIN_HAVE_RENDER_GL
#include "render_gl/mesh_pass.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/screen_clip.h"

namespace render_gl {
namespace {

using eng::Vec3;

class MeshPassTest : public ::testing::Test {
 protected:
  eng::World world;
  eng::Object& cameraObject = world.createObject("Main Camera");
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  MeshPass pass;

  MeshPassTest() {
    cameraObject.setTag("MainCamera");
    cameraObject.setLocalPosition({0, 0, -10});
  }
  eng::Object& prop(eng::MeshPtr mesh, eng::Color color, Vec3 position) {
    eng::Object& o = world.createObject("Prop");
    o.setLocalPosition(position);
    o.addComponent<eng::MeshFilter>(std::move(mesh));
    auto m = std::make_shared<eng::Material>();
    m->color = color;
    o.addComponent<eng::MeshRenderer>(m);
    return o;
  }
  void build() { pass.build(world, View::of(camera, 0.5625f)); }
};

// Meshes under a screen clip (the nearest enabled one up the hierarchy) are batched per clip.
TEST_F(MeshPassTest, ClippedMeshesGoToABatchOfTheirClip) {
  prop(eng::makeBox(), {1, 0, 0, 1}, {});
  eng::Object& holder = world.createObject("Holder");
  holder.addComponent<eng::ScreenClip>().rect = {0, 100, 1080, 500};
  prop(eng::makeBox(), {0, 1, 0, 1}, {}).setParent(&holder);
  prop(eng::makeBox(), {0, 1, 0, 0.5f}, {}).setParent(&holder);
  eng::Object& off = world.createObject("Unclipped");
  off.setParent(&holder);
  off.addComponent<eng::ScreenClip>().setEnabled(false);
  prop(eng::makeBox(), {0, 0, 1, 1}, {}).setParent(&off);
  build();
  ASSERT_EQ(pass.groupCount(), 2u);
  EXPECT_EQ(pass.opaque().triangleCount(), 12u);
  const MeshPass::Group& clipped = pass.groups()[1];
  EXPECT_TRUE(clipped.clipped);
  EXPECT_EQ(clipped.clip, (eng::ui::Rect{0, 100, 1080, 500}));
  EXPECT_EQ(clipped.opaque.triangleCount(), 24u) << "the one under a disabled clip takes its parent's";
  EXPECT_EQ(clipped.transparent.triangleCount(), 12u);
  EXPECT_EQ(pass.triangleCount(), 48u);
}

// Every triangle's cross(b - a, c - a) points into the mesh, against the
// vertex normals (the engine's winding, which the view turns counter-clockwise on screen).
void expectInwardWinding(const Batch<LitVertex>& batch) {
  ASSERT_FALSE(batch.empty());
  for (const Chunk& chunk : batch.chunks())
    for (std::size_t t = chunk.firstIndex; t < chunk.firstIndex + chunk.indexCount; t += 3) {
      const auto& v = batch.vertices();
      const auto& a = v[chunk.baseVertex + batch.indices()[t]];
      const auto& b = v[chunk.baseVertex + batch.indices()[t + 1]];
      const auto& c = v[chunk.baseVertex + batch.indices()[t + 2]];
      const Vec3 face = eng::cross(b.position - a.position, c.position - a.position);
      ASSERT_LT(eng::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3;
    }
}

TEST_F(MeshPassTest, ShownRenderersOnlyAndSeeThroughOnesApart) {
  prop(eng::makeBox(), {1, 0, 0, 1}, {});
  prop(eng::makeBox(), {0, 1, 0, 0.5f}, {});
  prop(eng::makeBox(), {0, 0, 1, 1}, {}).setActive(false);
  prop(eng::makeBox(), {1, 1, 0, 1}, {}).getComponent<eng::MeshRenderer>()->setEnabled(false);
  prop(nullptr, {1, 1, 1, 1}, {});
  build();
  EXPECT_EQ(pass.opaque().triangleCount(), 12u);
  EXPECT_EQ(pass.transparent().triangleCount(), 12u);
  EXPECT_EQ(pass.opaque().vertices()[0].color.r, 255);
  EXPECT_EQ(pass.transparent().vertices()[0].color.g, 255);
  EXPECT_EQ(pass.transparent().vertices()[0].color.a, 128);
}

TEST_F(MeshPassTest, OpaqueNearFirstAndSeeThroughFarFirst) {
  for (float z : {0.0f, 5.0f, -3.0f}) {
    prop(eng::makeBox(), {z / 10 + 0.5f, 0, 0, 1}, {0, 0, z});
    prop(eng::makeBox(), {z / 10 + 0.5f, 0, 0, 0.5f}, {0, 0, z});
  }
  build();
  const auto depthOrder = [](const Batch<LitVertex>& b) {
    std::vector<float> z;
    for (std::size_t i = 0; i < b.vertices().size(); i += 24) z.push_back(b.vertices()[i].position.z);
    return z;
  };
  const auto opaque = depthOrder(pass.opaque()), see = depthOrder(pass.transparent());
  ASSERT_EQ(opaque.size(), 3u);
  ASSERT_EQ(see.size(), 3u);
  EXPECT_TRUE(opaque[0] < opaque[1] && opaque[1] < opaque[2]);
  EXPECT_TRUE(see[0] > see[1] && see[1] > see[2]);
}

TEST_F(MeshPassTest, NormalsStayPerpendicularUnderStretchAndTurn) {
  eng::Object& o = prop(eng::makeBox(), {1, 1, 1, 1}, {1, 2, 3});
  o.setLocalScale({4, 1, 0.5f});
  o.setLocalEulerAngles({20, 30, 40});
  build();
  const auto& v = pass.opaque().vertices();
  const auto& idx = pass.opaque().indices();
  for (std::size_t t = 0; t < idx.size(); t += 3) {
    const LitVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
    EXPECT_NEAR(a.normal.length(), 1, 1e-4f);
    EXPECT_NEAR(eng::dot(a.normal, (b.position - a.position).normalized()), 0, 1e-4f);
    EXPECT_NEAR(eng::dot(a.normal, (c.position - a.position).normalized()), 0, 1e-4f);
  }
  expectInwardWinding(pass.opaque());
}

TEST_F(MeshPassTest, MirroredObjectsKeepTheirWinding) {
  prop(eng::makeSphere(), {1, 1, 1, 1}, {}).setLocalScale({-1, 1, 1});
  prop(eng::makeBox(), {1, 1, 1, 1}, {3, 0, 0}).setLocalScale({1, -2, 1});
  build();
  expectInwardWinding(pass.opaque());
}

TEST_F(MeshPassTest, MaterialLooksTravelWithTheVertices) {
  eng::Object& o = prop(eng::makeBox(), {0.5f, 0.5f, 0.5f, 1}, {});
  auto& m = *o.getComponent<eng::MeshRenderer>()->sharedMaterial();
  m.emission = {1, 0.5f, 0};
  m.shininess = 0.8f;
  m.locked = true;
  m.rimColor = {0, 1, 0, 0.25f};
  m.rimPower = 4;
  auto colored = std::make_shared<eng::Mesh>(*eng::makeBox());
  colored->colors.assign(colored->positions.size(), eng::Color{1, 0, 0, 1});
  prop(colored, {1, 1, 1, 1}, {0, 0, 5});
  build();
  const LitVertex& v = pass.opaque().vertices().front();
  EXPECT_EQ(v.emission.r, 255);
  EXPECT_EQ(v.emission.g, 128);
  EXPECT_EQ(v.emission.a, 204);
  EXPECT_EQ(v.look.r, 255);
  EXPECT_EQ(v.look.g, 64);
  EXPECT_EQ(v.rim.g, 255);
  EXPECT_EQ(v.rim.a, 64);
  const LitVertex& tinted = pass.opaque().vertices().back();
  EXPECT_EQ(tinted.color.r, 255) << "vertex colours multiply the material's";
  EXPECT_EQ(tinted.color.g, 0);
  EXPECT_EQ(tinted.look.r, 0);
}

TEST_F(MeshPassTest, LargeMeshesSplitIntoChunksThatSixteenBitIndicesReach) {
  prop(eng::makePlane(10, 10, 300), {1, 1, 1, 1}, {});  // 301 x 301 vertices: more than one chunk holds
  for (int i = 0; i < 300; ++i) prop(eng::makeSphere(0.1f), {1, 1, 1, 1}, {0, 0, static_cast<float>(i)});
  build();
  const Batch<LitVertex>& b = pass.opaque();
  ASSERT_GT(b.chunks().size(), 1u);
  std::size_t triangles = 0;
  for (const Chunk& c : b.chunks()) {
    const std::size_t end = &c == &b.chunks().back() ? b.vertices().size() : (&c + 1)->baseVertex;
    ASSERT_LE(end - c.baseVertex, Batch<LitVertex>::kMaxChunkVertices);
    for (std::size_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i)
      ASSERT_LT(c.baseVertex + b.indices()[i], end);
    triangles += c.indexCount / 3;
  }
  EXPECT_EQ(triangles, b.triangleCount());
  expectInwardWinding(b);
}

}  // namespace
}  // namespace render_gl
#endif
