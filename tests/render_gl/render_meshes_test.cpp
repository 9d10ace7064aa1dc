// Meshes drawn from their uploaded buffers: transforms placed and lit on the
// GPU, meshes uploaded once and again when their data changes, meshes too
// large for 16-bit indices, and meshes that cannot be drawn.
#ifdef TALVERIN_HAVE_DESKTOP
#include <gtest/gtest.h>

#include "engine/render/primitives.h"
#include "tests/render_gl/picture.h"
#include "tests/render_gl/scene_fixture.h"

namespace render_gl::testing {
namespace {

using eng::Color;
using eng::Vec3;

// Pixels that differ in some channel by more than two steps.
int differingPixels(const eng::RgbImage& a, const eng::RgbImage& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3)
    for (std::size_t k = 0; k < 3; ++k)
      if (std::abs(int{a.rgb[i + k]} - int{b.rgb[i + k]}) > 2) {
        ++count;
        break;
      }
  return count;
}

class MeshRenderTest : public GlTest {
 protected:
  eng::RgbImage drawOne(const eng::MeshPtr& mesh, Vec3 scale, Vec3 euler) {
    BareScene scene;
    scene.camera.orthographic = false;
    scene.prop(mesh, {0.8f, 0.6f, 0.3f}, {}, euler).shininess = 0;  // lit alike however finely cut
    scene.lastProp->setLocalScale(scale);
    return draw(scene.world);
  }
};

// A shape stretched, turned or mirrored by its object's transform is lit and
// wound as the same shape built that way: normals follow the stretch, and a
// mirrored (symmetric) box keeps its front faces.
TEST_F(MeshRenderTest, TransformedMeshesLookLikeTheShapeTheyMake) {
  struct Case {
    const char* name;
    eng::MeshPtr placed;
    Vec3 scale;
    eng::MeshPtr built;
  };
  const Vec3 turn{20, 120, 10};
  const Case cases[] = {
      {"stretched", eng::makeWedge(), {3, 1, 0.5f}, eng::makeWedge({3, 1, 0.5f})},
      {"mirrored", eng::makeBox({2, 1, 1}), {-1, 1, 1}, eng::makeBox({2, 1, 1})},
      {"mirrored twice", eng::makeBox({2, 1, 1}), {-1, -1, 1}, eng::makeBox({2, 1, 1})},
  };
  for (const Case& c : cases) {
    const eng::RgbImage placed = drawOne(c.placed, c.scale, turn);
    const eng::RgbImage built = drawOne(c.built, Vec3::one(), turn);
    EXPECT_GT(countShade(built, {0, 0, kWidth, kHeight}, {0.8f, 0.6f, 0.3f}, 0.03f, 0.1f), 5000) << c.name;
    EXPECT_LT(differingPixels(placed, built), 200) << c.name;
  }
}

// The first frame uploads the meshes; later ones upload nothing until a mesh's
// data is edited, assigned or the filter is given another mesh.
TEST_F(MeshRenderTest, MeshesUploadOnceAndAgainWhenTheirDataChanges) {
  BareScene scene;
  auto mesh = std::make_shared<eng::Mesh>(*eng::makeBox({4, 4, 4}));
  const auto paint = [&](Color c) { mesh->colors.assign(mesh->positions.size(), c); };
  paint({1, 0, 0, 1});
  scene.prop(mesh, {1, 1, 1}, {}).locked = true;  // flat: the picture shows the colour as it is
  const auto centre = [&] { return pixelAt(draw(scene.world), kWidth / 2, kHeight / 2); };
  EXPECT_TRUE(near(centre(), {1, 0, 0}, 0.02f));
  EXPECT_GT(renderer_->stats().buffersFilled, 0);
  EXPECT_TRUE(near(centre(), {1, 0, 0}, 0.02f));
  EXPECT_EQ(renderer_->stats().buffersFilled, 0) << "a steady frame makes no buffers";

  paint({0, 1, 0, 1});
  mesh->changed();
  EXPECT_TRUE(near(centre(), {0, 1, 0}, 0.02f)) << "edited in place";
  *mesh = *eng::makeBox({4, 4, 4});
  EXPECT_TRUE(near(centre(), {1, 1, 1}, 0.02f)) << "assigned";
  auto blue = std::make_shared<eng::Mesh>(*mesh);
  blue->colors.assign(blue->positions.size(), Color{0, 0, 1, 1});
  scene.lastProp->getComponent<eng::MeshFilter>()->sharedMesh = blue;
  mesh.reset();
  EXPECT_TRUE(near(centre(), {0, 0, 1}, 0.02f)) << "replaced";
}

// A mesh uploaded in the middle of a frame and then left out (out of view)
// must not leave the next draw of the mesh drawn before it on its indices.
TEST_F(MeshRenderTest, AMeshUploadedAndLeftOutDoesNotTakeOverTheNextDraw) {
  BareScene scene;
  const eng::MeshPtr box = eng::makeBox({2, 2, 2});
  // The same box's vertices, but every index on a triangle of its far (+z) face.
  auto farFace = std::make_shared<eng::Mesh>(*box);
  std::size_t t = 0;
  while (box->normals[box->indices[t]].z < 0.5f) t += 3;
  for (std::size_t i = 0; i < farFace->indices.size(); ++i) farFace->indices[i] = box->indices[t + i % 3];
  scene.prop(box, {0, 1, 0}, {-2, 0, 0}).locked = true;
  scene.prop(farFace, {1, 0, 0}, {100, 0, 1}).locked = true;  // between the two in depth, off screen
  scene.prop(box, {0, 1, 0}, {2, 0, 2}).locked = true;
  const eng::RgbImage image = draw(scene.world);
  for (float x : {-2.0f, 2.0f}) {
    int px = 0, py = 0;
    scene.screenOf({x, 0, 0}, px, py);
    EXPECT_TRUE(near(pixelAt(image, px, py), {0, 1, 0}, 0.02f)) << "the box at x " << x;
  }
}

// One past what 16-bit indices reach draws as the same picture as a coarse grid.
TEST_F(MeshRenderTest, MeshesBeyondSixteenBitIndicesStillDraw) {
  const eng::RgbImage fine = drawOne(eng::makePlane(6, 6, 300), Vec3::one(), {-60, 0, 0});
  const eng::RgbImage coarse = drawOne(eng::makePlane(6, 6, 2), Vec3::one(), {-60, 0, 0});
  EXPECT_GT(countShade(coarse, {0, 0, kWidth, kHeight}, {0.8f, 0.6f, 0.3f}, 0.03f, 0.1f), 5000);
  EXPECT_LT(differingPixels(fine, coarse), 200);
}

TEST_F(MeshRenderTest, AMeshThatCannotBeDrawnIsSkippedAndTheRestDrawn) {
  BareScene scene;
  auto broken = std::make_shared<eng::Mesh>(*eng::makeBox({4, 4, 4}));
  broken->indices.back() = 1000;
  scene.prop(broken, {1, 0, 0}, {-2.5f, 0, 0}).locked = true;
  scene.prop(eng::makeBox(), {0, 1, 0}, {2.5f, 0, 0}).locked = true;
  const eng::RgbImage image = draw(scene.world);
  int x = 0, y = 0;
  scene.screenOf({-2.5f, 0, 0}, x, y);
  EXPECT_TRUE(near(pixelAt(image, x, y), {0, 0, 0}, 0.02f));
  scene.screenOf({2.5f, 0, 0}, x, y);
  EXPECT_TRUE(near(pixelAt(image, x, y), {0, 1, 0}, 0.02f));
}

}  // namespace
}  // namespace render_gl::testing
#endif
