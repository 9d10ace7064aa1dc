// Curves and the poses clips write onto objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animated_properties.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/world.h"

namespace {

struct CurveCase {
  eng::Interpolation mode;
  float time;
  float expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, InterpolatesBetweenKeysAndHoldsOutside) {
  const CurveCase& c = GetParam();
  // Once sorted, the curve rises from 0 to 10 in the first second and stays at 10 for the next.
  eng::Curve curve({{1, 10}, {0, 0}, {2, 10}}, c.mode);  // keys out of order on purpose
  EXPECT_NEAR(curve.evaluate(c.time), c.expected, 1e-5f);
}

// The eased values follow 3t² - 2t³ between two keys. At t = 0.25 that is 0.1875 - 0.03125 =
// 0.15625, times the rise of 10 gives 1.5625. Times before the first key or after the last take
// that key's value.
INSTANTIATE_TEST_SUITE_P(Curves, CurveEvaluation,
                         ::testing::Values(CurveCase{eng::Interpolation::Linear, -1, 0},
                                           CurveCase{eng::Interpolation::Linear, 0.25f, 2.5f},
                                           CurveCase{eng::Interpolation::Linear, 1, 10},
                                           CurveCase{eng::Interpolation::Linear, 1.5f, 10},
                                           CurveCase{eng::Interpolation::Linear, 9, 10},
                                           CurveCase{eng::Interpolation::Eased, 0.25f, 1.5625f},
                                           CurveCase{eng::Interpolation::Eased, 0.5f, 5},
                                           CurveCase{eng::Interpolation::Eased, 0.75f, 8.4375f}));

// A curve without keys gives 0 instead of failing, and a single key applies before its own time as
// well as after it.
TEST(Curves, EmptyAndSingleKeyCurvesAreFlat) {
  EXPECT_EQ(eng::Curve().evaluate(3), 0);
  EXPECT_EQ(eng::Curve({{2, 7}}).evaluate(0), 7);
  EXPECT_EQ(eng::Curve({{2, 7}}).evaluate(5), 7);
}

// Takes animated values by name. Returning false for a name it does not know leaves the component
// unchanged.
struct Fade : eng::ComponentOf<Fade>, eng::AnimatedProperties {
  float alpha = 1;
  bool setAnimatedProperty(std::string_view name, float value) override {
    if (name != "alpha") return false;
    alpha = value;
    return true;
  }
};

class ClipPose : public ::testing::Test {
 protected:
  eng::World world;
  // The three objects depend on the order of these members: each later one is created as a child
  // of the one before.
  eng::Object& root = world.createObject("Guillotine");
  eng::Object& base = world.createObject("Base", &root);
  eng::Object& blade = world.createObject("Blade", &base);
};

TEST_F(ClipPose, MovesTurnsAndScalesOnlyWhatItAnimates) {
  eng::AnimationClip clip("Fall", 0.5f);
  // Paths are relative to the object passed to apply(), and an empty path means that object
  // itself. The axes argument limits what is written, so the other components keep what game code
  // set.
  clip.addPosition("Base/Blade", {{0, {0, 9, 0}}, {0.5f, {0, 2, 0}}}, eng::Axes::Y)
      .addRotation("", {{0, {0, 0, 0}}, {0.5f, {0, 0, 90}}}, eng::Axes::Z)
      .addScale("Base", {{0, {1, 1, 1}}, {0.5f, {2, 3, 4}}});
  blade.setLocalPosition({3, 0, -1});    // x and z belong to game code
  root.setLocalEulerAngles({0, 30, 0});  // so does the turn about y

  // Halfway through the clip: the height is 9 - 7 / 2 = 5.5, the turn is 45 degrees and the scale
  // is (1.5, 2, 2.5).
  clip.apply(root, 0.25f);

  EXPECT_NEAR(blade.localPosition().x, 3, 1e-5f);
  EXPECT_NEAR(blade.localPosition().y, 5.5f, 1e-5f);
  EXPECT_NEAR(blade.localPosition().z, -1, 1e-5f);
  // The angles are worked out back from the stored rotation, hence the wider tolerance on the
  // checks below.
  eng::Vec3 euler = root.localEulerAngles();
  EXPECT_NEAR(euler.y, 30, 1e-3f);
  EXPECT_NEAR(euler.z, 45, 1e-3f);
  EXPECT_NEAR(base.localScale().x, 1.5f, 1e-5f);
  EXPECT_NEAR(base.localScale().y, 2, 1e-5f);
  EXPECT_NEAR(base.localScale().z, 2.5f, 1e-5f);

  clip.apply(root, 2);  // past the end: the last key holds
  EXPECT_NEAR(blade.localPosition().y, 2, 1e-5f);
  EXPECT_NEAR(root.localEulerAngles().z, 90, 1e-3f);
}

TEST_F(ClipPose, FullRotationKeysTurnAboutAllAxes) {
  eng::AnimationClip clip("Turn", 1);
  // Easing passes through exactly one half at mid-time, so the expected angles are simply half of
  // the last key's.
  clip.addRotation("Base", {{0, {0, 0, 0}}, {1, {20, 40, 60}}}, eng::Axes::All, eng::Interpolation::Eased);
  clip.apply(root, 0.5f);
  eng::Quat expected = eng::Quat::euler({10, 20, 30});
  eng::Quat got = base.localRotation();
  // A quaternion and its negative describe the same rotation. The absolute dot product of two unit
  // quaternions is 1 for equal rotations whichever sign was stored, which a check of each
  // component would miss.
  EXPECT_NEAR(std::abs(got.x * expected.x + got.y * expected.y + got.z * expected.z + got.w * expected.w), 1,
              1e-5f);
}

TEST_F(ClipPose, DrivesNamedPropertiesAndReportsMissingObjects) {
  auto& fade = blade.addComponent<Fade>();
  eng::AnimationClip clip("Shout", 1);
  // "alpha" falls from 1 to 0, so it is 0.25 at 0.75 s. The second property is one that Fade
  // refuses, and it must not keep the first from being applied.
  clip.addProperty("Base/Blade", "alpha", eng::Curve({{0, 1}, {1, 0}}))
      .addProperty("Base/Blade", "unknown", eng::Curve({{0, 5}}));
  clip.apply(root, 0.75f);
  EXPECT_NEAR(fade.alpha, 0.25f, 1e-5f);
  EXPECT_EQ(clip.firstMissingPath(root), nullptr);

  // Adding a track after the clip has been applied is allowed, and the next check and apply() both
  // take it into account. firstMissingPath returns null only while every path leads to an object.
  clip.addPosition("Base/Nothing", {{0, {1, 1, 1}}});
  ASSERT_NE(clip.firstMissingPath(root), nullptr);
  EXPECT_EQ(*clip.firstMissingPath(root), "Base/Nothing");
  clip.apply(root, 0.5f);  // the missing object is skipped; the others still animate
  EXPECT_NEAR(fade.alpha, 0.5f, 1e-5f);
}

}  // namespace
