// The renderer's looks on small scenes of its own: light and shade, the
// locked look, emission, see-through surfaces blended in depth order,
// particles and trails.
#ifdef TALVERIN_HAVE_DESKTOP
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/render/trail_renderer.h"
#include "tests/render_gl/picture.h"
#include "tests/render_gl/scene_fixture.h"

namespace render_gl::testing {
namespace {

using eng::Color;
using eng::Vec3;

// Builds small worlds, draws each one to an image and compares a few pixels with the colours the
// scene should give. A test fills a BareScene with props, an emitter or a trail, passes its world
// to draw, then reads the picture at world points that the scene's own camera projects. The camera
// must therefore stay as it was for the draw until the last sample is taken. Most expectations
// compare two samples or allow a tolerance, so they hold without fixing exact shaded values.
class SceneRenderTest : public GlTest {
 protected:
  // Samples by world point, so a test names a spot on a surface and not a pixel. The bounds check
  // is an EXPECT, which records a failure but still goes on to read the pixel, so pick points
  // inside the view.
  Color at(const eng::RgbImage& image, const BareScene& scene, Vec3 point) {
    int x = 0, y = 0;
    scene.screenOf(point, x, y);
    EXPECT_TRUE(x >= 0 && y >= 0 && x < kWidth && y < kHeight);
    return pixelAt(image, x, y);
  }
};

// Compares chromaticity and not the colour itself, so a face may be darker or brighter than the
// material and still pass, as long as its channels keep their proportions.
void expectSameHue(Color seen, Color expected) {
  const Vec3 a = chromaticity(seen), b = chromaticity(expected);
  EXPECT_NEAR(a.x, b.x, 0.03f);
  EXPECT_NEAR(a.y, b.y, 0.03f);
  EXPECT_NEAR(a.z, b.z, 0.03f);
}

class LightingTest : public SceneRenderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LightingTest, TopFacesCatchMoreLightThanSidesInTheSurfaceColour) {
  BareScene scene;
  scene.camera.orthographic = GetParam();
  // Raised and pitched down 35 degrees, the camera sees both the top and the front of the box at
  // the origin. From the fixture's default place, straight in front, the top face would be
  // edge-on.
  scene.cameraObject.setLocalPosition({0, 7, -9});
  scene.cameraObject.setLocalEulerAngles({35, 0, 0});
  const Color color{0.8f, 0.5f, 0.3f};
  // Shininess is set to 0 so that a highlight cannot shift the hue that expectSameHue compares.
  scene.prop(eng::makeBox({3, 3, 3}), color, {0, 0, 0}).shininess = 0;
  const eng::RgbImage image = draw(scene.world);
  // The box is 3 wide and centred on the origin, so its top lies at y = 1.5 and its front, towards
  // the camera, at z = -1.5. Both samples sit on those faces, away from the edges.
  const Color top = at(image, scene, {0, 1.5f, 0});
  const Color front = at(image, scene, {0, -0.5f, -1.5f});
  EXPECT_GT(brightness(top), brightness(front) + 0.08f);
  EXPECT_GT(brightness(front), 0.15f) << "sides away from the light still get the ambient";
  expectSameHue(top, color);
  expectSameHue(front, color);
  EXPECT_EQ(pixelAt(image, 2, 2).r, 0) << "the background is the camera's colour";
}

// Runs the lighting test once with an orthographic and once with a perspective camera; the lambda
// turns the bool into a readable suffix for the test's name.
INSTANTIATE_TEST_SUITE_P(Projections, LightingTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Orthographic" : "Perspective";
                         });

TEST_F(SceneRenderTest, LockedLookIsFlatColourWithABrightRim) {
  BareScene scene;
  eng::Material& m = scene.prop(eng::makeSphere(2, 48, 32), {0.2f, 0.3f, 0.6f}, {0, 0, 0});
  m.locked = true;
  m.rimColor = {1, 1, 1, 1};
  m.rimPower = 3;
  const eng::RgbImage image = draw(scene.world);
  EXPECT_TRUE(near(at(image, scene, {0, 0, -2}), m.color, 0.02f))
      << "unlit flat colour where it faces the camera";
  // At x = 1.9 on a sphere of radius 2 the surface normal is about 72 degrees away from the view
  // direction, close enough to the silhouette for the rim to show.
  const Color edge = at(image, scene, {1.9f, 0, -0.5f});
  EXPECT_GT(brightness(edge), brightness(m.color) + 0.15f) << "the rim brightens the silhouette";
}

TEST_F(SceneRenderTest, EmissionAddsItsColourUnlit) {
  // Two worlds that differ only in emission: subtracting their pixels cancels the shared lighting
  // and leaves the emitted colour. The base is a dark grey because a channel clamped at full
  // brightness would shrink the difference.
  BareScene plain, glowing;
  plain.prop(eng::makeBox({3, 3, 3}), {0.3f, 0.3f, 0.3f}, {}).shininess = 0;
  eng::Material& m = glowing.prop(eng::makeBox({3, 3, 3}), {0.3f, 0.3f, 0.3f}, {});
  m.shininess = 0;
  m.emission = {0.4f, 0.1f, 0};
  const Color a = at(draw(plain.world), plain, {0, 0, -1.5f});
  const Color b = at(draw(glowing.world), glowing, {0, 0, -1.5f});
  EXPECT_NEAR(b.r - a.r, 0.4f, 0.02f);
  EXPECT_NEAR(b.g - a.g, 0.1f, 0.02f);
  EXPECT_NEAR(b.b - a.b, 0.0f, 0.02f);
}

TEST_F(SceneRenderTest, SeeThroughSurfacesBlendOverWhatIsBehind) {
  const auto box = eng::makeBox({2, 2, 0.2f});
  BareScene behind, alone, both;
  behind.prop(box, {1, 1, 1}, {0, 0, 2}).shininess = 0;
  alone.prop(box, {0, 0, 1, 0.5f}, {0, 0, 0}).shininess = 0;
  both.prop(box, {0, 0, 1, 0.5f}, {0, 0, 0}).shininess = 0;
  both.prop(box, {1, 1, 1}, {0, 0, 2}).shininess = 0;  // drawn first although made last
  const Color wall = at(draw(behind.world), behind, {});
  const Color glass = at(draw(alone.world), alone, {});  // half its colour over black
  const Color mixed = at(draw(both.world), both, {});
  // Blending at alpha 0.5 gives half the surface plus half of what is behind. The glass sample was
  // drawn over black, so it already holds the first half and only the wall has to be halved here.
  EXPECT_NEAR(mixed.r, wall.r * 0.5f + glass.r, 0.02f);
  EXPECT_NEAR(mixed.g, wall.g * 0.5f + glass.g, 0.02f);
  EXPECT_NEAR(mixed.b, wall.b * 0.5f + glass.b, 0.02f);
}

TEST_F(SceneRenderTest, SeeThroughSurfacesDrawFarthestFirstWhateverTheirOrder) {
  const auto box = eng::makeBox({2, 2, 0.2f});
  // Creating the two boxes in both orders shows that depth decides the blending, not creation
  // order.
  for (bool nearFirst : {true, false}) {
    BareScene scene;
    // With equal light, green over black leaves 0.5, then red on top gives red 0.5 and green 0.25,
    // a ratio of 2. The wrong order would give red half of green, so a threshold of 1.5 tells them
    // apart.
    const Color red{1, 0, 0, 0.5f}, green{0, 1, 0, 0.5f};
    if (nearFirst) scene.prop(box, red, {0, 0, 0}).shininess = 0;
    scene.prop(box, green, {0, 0, 1}).shininess = 0;
    if (!nearFirst) scene.prop(box, red, {0, 0, 0}).shininess = 0;
    const Color seen = at(draw(scene.world), scene, {});
    // The near red one blends last, over the green one: red keeps twice the weight.
    EXPECT_GT(seen.r, seen.g * 1.5f) << (nearFirst ? "near made first" : "far made first");
  }
}

TEST_F(SceneRenderTest, ParticlesAreRoundCameraFacingSpritesInTheirColour) {
  BareScene scene;
  auto& emitter = scene.world.createObject("Sparks");
  emitter.setLocalPosition({1, 1, 0});
  emitter.setLocalEulerAngles({0, 60, 0});  // the emitter's turn must not tilt the sprite
  auto& ps = emitter.addComponent<eng::ParticleSystem>();
  // With automatic play off and speed 0, the single particle from emit(1) is the only one, and it
  // stays at the emitter's position.
  ps.playOnAwake = false;
  ps.startSpeed = 0;
  ps.startSize = 2;
  ps.startLifetime = 10;
  ps.startColor = Color{1, 0, 1, 1};
  ps.shape.type = eng::ShapeType::Point;
  ps.emit(1);
  ASSERT_EQ(ps.particleCount(), 1u);
  const eng::RgbImage image = draw(scene.world);
  EXPECT_TRUE(near(at(image, scene, {1, 1, 0}), {1, 0, 1}, 0.02f));
  // Size 2 gives a radius of 1. This point is about 0.57 from the centre, inside the disc; the
  // next is about 1.34 away, outside the disc though still within the 2 by 2 square.
  EXPECT_TRUE(near(at(image, scene, {1.4f, 1.4f, 0}), {1, 0, 1}, 0.1f)) << "inside the disc";
  EXPECT_TRUE(near(at(image, scene, {1.95f, 1.95f, 0}), {0, 0, 0}, 0.02f))
      << "the square's corner is cut away";
}

TEST_F(SceneRenderTest, TrailsDrawAStripAlongThePathTheyLeft) {
  BareScene scene;
  auto& blade = scene.world.createObject("Blade");
  blade.setLocalPosition({-2, 0, 0});
  auto& trail = blade.addComponent<eng::TrailRenderer>();
  trail.time = 10;
  trail.width = 0.6f;
  trail.color = {1, 1, 0, 1};
  // Moves first and ticks afterwards, so every tick finds the blade at a new place, from x = -2 to
  // 2. The 21 ticks last 0.35 seconds, far below the trail's time of 10, so the whole path is
  // still there when drawn.
  for (int i = 0; i <= 20; ++i) {
    blade.setLocalPosition({-2 + 0.2f * static_cast<float>(i), 0, 0});
    scene.world.tick(1.0f / 60);
  }
  const eng::RgbImage image = draw(scene.world);
  const Color middle = at(image, scene, {0, 0, 0});
  EXPECT_GT(middle.r, 0.8f);
  EXPECT_GT(middle.g, 0.8f);
  EXPECT_LT(middle.b, 0.1f);
  // A width of 0.6 reaches 0.3 to either side of the path, so y = 0.6 is clear of the strip.
  EXPECT_TRUE(near(at(image, scene, {0, 0.6f, 0}), {0, 0, 0}, 0.02f))
      << "the strip is only as wide as the trail";
}

}  // namespace
}  // namespace render_gl::testing
#endif
