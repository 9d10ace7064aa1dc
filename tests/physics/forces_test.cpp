// Forces, impulses, explosions and constraints on single bodies.
#include <gtest/gtest.h>

#include "tests/physics/physics_scene.h"

namespace {

using eng::ForceMode;
using eng::Freeze;
using eng::Vec3;
using physics_test::Scene;

// Matches the physics step of 1/50 s, so one tick of this length advances the simulation by one
// step.
constexpr float kStep = 0.02f;

// A floating body: no gravity, so only what the test applies moves it.
eng::Rigidbody& floating(Scene& s, const char* name, Vec3 at, Vec3 size = {1, 1, 1}) {
  // Angular drag is cleared too, so that a measured spin comes from the applied torque alone.
  eng::Rigidbody& b = s.body(name, at, size);
  b.useGravity = false;
  b.angularDrag = 0;
  return b;
}

void step(Scene& s) { s.world.tick(kStep); }

struct ModeCase {
  ForceMode mode;
  float expectedSpeed;  // after one step, for 10 units on a 2 kg body
};

// The expected speeds are 0.1, 0.2, 5 and 10: Force and Impulse divide by the mass of 2, and Force
// and Acceleration are spread over the step. A new scene for each mode keeps the results apart.
TEST(Forces, ModesScaleByMassAndStep) {
  for (ModeCase c :
       {ModeCase{ForceMode::Force, 10 / 2.0f * kStep}, ModeCase{ForceMode::Acceleration, 10 * kStep},
        ModeCase{ForceMode::Impulse, 10 / 2.0f}, ModeCase{ForceMode::VelocityChange, 10}}) {
    Scene s;
    eng::Rigidbody& b = floating(s, "b", {});
    b.mass = 2;
    b.addForce({0, 0, 10}, c.mode);
    EXPECT_EQ(b.velocity(), Vec3{}) << "forces act at the next step";
    step(s);
    EXPECT_NEAR(b.velocity().z, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
    // The position already moves by the new speed in the same step: velocity is updated first,
    // position after it.
    EXPECT_NEAR(b.object().position().z, c.expectedSpeed * kStep, 1e-5f);
  }
}

TEST(Forces, AngularImpulseTurnsByInverseInertiaUpToTheSpinLimit) {
  // A severed arm: a 1 x 2.5 x 1 box of 1 kg, inertia about x = (2.5^2 + 1) / 12.
  Scene s;
  eng::Rigidbody& arm = floating(s, "arm", {}, {1, 2.5f, 1});
  // Lifts the limit well above the expected spin of 5 / 0.604, about 8.28 radians per second, so
  // that the inertia alone decides the result.
  arm.maxAngularVelocity = 1000;
  arm.addTorque({-5, 0, 0}, ForceMode::Impulse);
  step(s);
  EXPECT_NEAR(arm.angularVelocity().x, -5 / ((2.5f * 2.5f + 1) / 12), 1e-3f);
  // One step turns the arm by about 0.166 radians, or 9.5 degrees. Angles are reported from 0 to
  // 360, so turning backwards reads as about 350.5.
  EXPECT_LT(arm.object().eulerAngles().x, 360.0f);
  EXPECT_GT(arm.object().eulerAngles().x, 350.0f) << "turned backwards about x";

  // Ten times the impulse would give about 83 radians per second. This body keeps its default
  // limit, so the spin is cut to that.
  eng::Rigidbody& capped = floating(s, "capped", {5, 0, 0}, {1, 2.5f, 1});
  capped.addTorque({-50, 0, 0}, ForceMode::Impulse);
  step(s);
  EXPECT_NEAR(capped.angularVelocity().length(), capped.maxAngularVelocity, 1e-3f);
}

TEST(Forces, ForceAtAnOffsetAlsoTurns) {
  Scene s;
  eng::Rigidbody& b = floating(s, "b", {});
  // The torque is offset cross force: (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0), hence a negative
  // spin about y.
  b.addForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
  step(s);
  EXPECT_NEAR(b.velocity().z, 1, 1e-4f);
  EXPECT_LT(b.angularVelocity().y, -0.1f);  // pushed forward on its right side: turns left
}

TEST(Forces, ConstraintsHoldFrozenAxes) {
  Scene s;
  eng::Rigidbody& b = floating(s, "b", {});
  b.constraints = Freeze::PositionX | Freeze::Rotation;
  b.addForce({5, 5, 0}, ForceMode::VelocityChange);
  b.addTorque({3, 3, 3}, ForceMode::VelocityChange);
  s.run(0.5f);
  // The frozen axis is compared exactly, since no drift at all is allowed there; the free axis
  // covers 5 * 0.5 s = 2.5.
  EXPECT_EQ(b.object().position().x, 0.0f);
  EXPECT_NEAR(b.object().position().y, 2.5f, 1e-3f);
  EXPECT_EQ(b.object().rotation(), eng::Quat{});
  EXPECT_EQ(b.angularVelocity(), Vec3{});
}

TEST(Forces, FrozenBodyStillCollidesAlongFreeAxes) {
  Scene s;
  s.physics.floorY = 0.0f;
  // Turned by 30 degrees, the cube reaches 0.5 * (cos 30 + sin 30), about 0.683, below its centre,
  // so at 0.6 it starts slightly inside the floor. Held at that angle it has to balance on an
  // edge, higher than the 0.5 of a flat cube.
  eng::Rigidbody& b = s.body("b", {0, 0.6f, 0}, {1, 1, 1}, eng::Quat::euler({0, 0, 30}));
  b.constraints = Freeze::Rotation;
  s.run(1);
  EXPECT_NEAR(b.object().eulerAngles().z, 30, 1e-3f) << "cannot tip over";
  EXPECT_GT(b.object().position().y, 0.5f);
}

TEST(Forces, KinematicBodiesIgnoreForcesAndGravity) {
  Scene s;
  eng::Rigidbody& b = s.body("b", {0, 1, 0}, {1, 1, 1});
  b.setKinematic(true);
  // The impulse must be dropped, not saved up: if it were still applied once the body is dynamic,
  // the body would rise instead of falling below 0. The scene sets no floor, so nothing stops the
  // fall.
  b.addForce({0, 10, 0}, ForceMode::Impulse);
  s.run(0.5f);
  EXPECT_EQ(b.object().position(), (Vec3{0, 1, 0}));
  b.setKinematic(false);
  s.run(0.5f);
  EXPECT_LT(b.object().position().y, 0.0f) << "dynamic again: falls";
}

TEST(Explosion, PushesAwayWithLinearFalloffToTheRadius) {
  Scene s;
  // Unit cubes in a row; their near faces are 1.5, 4.5 and 10.5 from the blast.
  eng::Rigidbody& nearBody = floating(s, "near", {2, 0, 0});
  // Falloff is measured to the nearest point of the collider, not to its centre: near gets 6 *
  // 0.85 = 5.1 and far 6 * 0.55 = 3.3. The third cube's face at 10.5 is past the radius of 10,
  // although only just.
  eng::Rigidbody& farBody = floating(s, "far", {5, 0, 0});
  eng::Rigidbody& outside = floating(s, "outside", {11, 0, 0});
  for (eng::Rigidbody* b : {&nearBody, &farBody, &outside})
    b->addExplosionForce(6, {0, 0, 0}, 10, 0, ForceMode::Impulse);
  step(s);
  EXPECT_NEAR(nearBody.velocity().x, 6 * (1 - 1.5f / 10), 1e-3f);
  EXPECT_NEAR(farBody.velocity().x, 6 * (1 - 4.5f / 10), 1e-3f);
  EXPECT_NEAR(nearBody.velocity().y, 0, 1e-4f);
  EXPECT_EQ(outside.velocity(), Vec3{});
}

TEST(Explosion, UpwardsModifierLiftsBodiesLevelWithTheBlast) {
  Scene s;
  eng::Rigidbody& b = floating(s, "b", {3, 0, 0});
  // The modifier of 5 makes the push come from 5 units lower, so it points along (3, 5, 0) and the
  // upward part is the larger one.
  b.addExplosionForce(10, {0, 0, 0}, 10, 5, ForceMode::Impulse);
  step(s);
  EXPECT_GT(b.velocity().x, 0);
  EXPECT_GT(b.velocity().y, b.velocity().x) << "the centre sits 5 below the blast point";
}

}  // namespace
