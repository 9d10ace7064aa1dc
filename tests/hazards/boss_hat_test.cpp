// The boss hat's bobbing and turning, its grow-in and its reset; the stun particles.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_module.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "hazards/boss_hat_controller.h"
#include "hazards/stun_particles_controller.h"
#include "tests/support/frame_step.h"

namespace {

using test::kFrame;

// Checks a boss hat's idle motion, its grow-in and its recovery from a blast, and the spin of the
// stun particles. Hat places an object with a kinematic body and a controller in a bare world with
// physics. Its tests advance that world in frames of kFrame and compare the transform with values
// worked out from the world's clock. The particle test needs no hat and builds its own world with
// the particle module.
struct Hat {
  eng::World world;
  eng::Physics& physics = world.addModule(std::make_unique<eng::Physics>());
  eng::Object& object = world.createObject("Hat");
  hazards::BossHatController* hat = nullptr;
  eng::Rigidbody* body = nullptr;

  explicit Hat(bool scaleUp = false) {
    // The object stays inactive while its pose, body and shouldScaleup are set, so the controller
    // first becomes active with them in place.
    object.setActive(false);
    object.setLocalPosition({1, 4, 2});
    object.setLocalEulerAngles({0, 30, 0});
    body = &object.addComponent<eng::Rigidbody>();
    body->setKinematic(true);
    hat = &object.addComponent<hazards::BossHatController>();
    hat->shouldScaleup = scaleUp;
    object.setActive(true);
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) world.tick(kFrame);
  }
};

TEST(BossHat, BobsAboutItsRestHeightAndTurns) {
  Hat h;
  h.hat->mul = 1.5f;
  h.run(30);
  const float t = static_cast<float>(h.world.time().time);
  const eng::Vec3 p = h.object.localPosition();
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.z, 2);
  // The rest height is 4 * 1.5 = 6 and the swing 0.25 either way; at t = 0.5 that gives 6 + 0.25 *
  // sin(2.5), about 6.15.
  EXPECT_NEAR(p.y, 4 * 1.5f + 0.25f * std::sin(5 * t), 1e-4f);
  EXPECT_NEAR(h.object.localEulerAngles().y, std::fmod(30 + 50 * t, 360.0f), 1e-2f);
}

TEST(BossHat, GrowsInFromNothingEachTimeItIsShown) {
  Hat h(true);
  EXPECT_EQ(h.object.localScale(), eng::Vec3::zero());
  h.run(120);
  EXPECT_NEAR(h.object.localScale().x, 1, 0.02f);
  h.object.setActive(false);
  h.object.setActive(true);
  EXPECT_EQ(h.object.localScale(), eng::Vec3::zero());
}

TEST(BossHat, ResetPutsItBackAfterABlast) {
  Hat h;
  h.run(2);
  // With the controller off and the body no longer kinematic, physics moves the hat and the
  // bobbing does not pull it back.
  h.hat->setEnabled(false);
  h.body->setKinematic(false);
  h.body->addForce({0, 5, 5}, eng::ForceMode::Impulse);
  h.run(30);
  EXPECT_GT(eng::distance(h.object.localPosition(), h.hat->_startPosition), 0.5f);
  h.hat->Reset();
  EXPECT_TRUE(h.hat->enabled());
  EXPECT_TRUE(h.body->isKinematic());
  EXPECT_EQ(h.object.localPosition(), h.hat->_startPosition);
  EXPECT_NEAR(h.object.localEulerAngles().y, 30, 1e-3f);
}

TEST(StunParticles, SpinWhilePlayingAndHideWhenDone) {
  eng::World world;
  world.addModule(std::make_unique<eng::ParticleModule>());
  auto& o = world.createObject("Stars");
  auto& ps = o.addComponent<eng::ParticleSystem>();
  ps.looping = false;
  ps.duration = 0.2f;
  ps.startLifetime = 0.1f;
  ps.play();
  o.addComponent<hazards::StunParticlesController>();
  world.tick(kFrame);
  world.tick(kFrame);
  EXPECT_TRUE(o.activeSelf());
  EXPECT_NEAR(o.localEulerAngles().y, 250 * static_cast<float>(world.time().time), 1e-2f);
  // Emission of 0.2 s plus a lifetime of 0.1 s ends well inside these 60 frames, and the bound
  // stops the loop if the object never hides.
  for (int i = 0; i < 60 && o.activeSelf(); ++i) world.tick(kFrame);
  EXPECT_FALSE(o.activeSelf());
}

}  // namespace
