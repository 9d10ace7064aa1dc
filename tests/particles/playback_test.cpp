// Play, stop, pause and clear, sub-systems below, showing and hiding, copies.
#include "tests/particles/particle_fixture.h"

namespace {

using particles_test::ParticleTest;

// Three nested emitters, Effect over Sparks over Smoke, each stopped by hand so that a test sees
// only the playing it asks for.
class ParticleTree : public ParticleTest {
 protected:
  // The members declared below are already built when this body runs. Passing false keeps each
  // stop to its own system. The rate of 8 per second times a frame of 0.125 s gives the one
  // particle a frame that the counts rely on.
  ParticleTree() {
    root.playOnAwake = child.playOnAwake = grandchild.playOnAwake = false;
    for (eng::ParticleSystem* s : {&root, &child, &grandchild}) {
      s->stop(false);
      s->rateOverTime = 8;  // one particle a frame
    }
  }
  // Declaration order matters from here on: each initializer uses an object declared above it, and
  // the world comes from the base class, which is built first.
  eng::Object& top = world.createObject("Effect");
  eng::Object& middle = world.createObject("Sparks", &top);
  eng::ParticleSystem& root = quiet(top);
  eng::ParticleSystem& child = quiet(middle);
  eng::ParticleSystem& grandchild = quiet(world.createObject("Smoke", &middle));
};

TEST_F(ParticleTree, PlayAndStopReachSubSystemsUnlessToldOtherwise) {
  root.play(false);
  EXPECT_TRUE(root.isPlaying());
  EXPECT_FALSE(child.isPlaying());
  root.play();
  EXPECT_TRUE(child.isPlaying());
  EXPECT_TRUE(grandchild.isPlaying());
  run(2);
  EXPECT_EQ(grandchild.particleCount(), 2u);

  root.stop();
  EXPECT_FALSE(grandchild.isPlaying());
  EXPECT_FALSE(grandchild.isEmitting());
  run(2);
  EXPECT_EQ(grandchild.particleCount(), 2u) << "stopping leaves particles to live out";

  root.stop(true, eng::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(root.particleCount() + child.particleCount() + grandchild.particleCount(), 0u);
}

TEST_F(ParticleTree, HiddenSubSystemsAreLeftAlone) {
  // Smoke hangs below Sparks, so hiding this one object takes both lower systems out of reach of
  // root.play().
  middle.setActive(false);
  root.play();
  EXPECT_TRUE(root.isPlaying());
  EXPECT_FALSE(child.isPlaying());
  EXPECT_FALSE(grandchild.isPlaying());
}

TEST_F(ParticleTree, PauseFreezesAndPlayResumes) {
  root.startSpeed = 4;
  root.play(false);
  run(2);
  // Copied as a plain float, so the later comparison is against the value from before the pause.
  float z = root.particles()[0].position.z;
  root.pause(false);
  EXPECT_TRUE(root.isPaused());
  run(3);
  EXPECT_EQ(root.particleCount(), 2u);
  EXPECT_EQ(root.particles()[0].position.z, z);
  // Two frames of 0.125 s; the three paused frames add nothing.
  EXPECT_NEAR(root.time(), 0.25f, 1e-6f);
  root.play(false);
  run(1);
  EXPECT_NEAR(root.time(), 0.375f, 1e-6f) << "play after pause resumes the pass";
  EXPECT_EQ(root.particleCount(), 3u);
}

TEST_F(ParticleTest, PlayOnAwakeStartsWhenShownAndHidingClears) {
  auto& object = world.createObject("Money");
  auto& s = quiet(object);
  s.looping = false;
  // One burst of four at time 0; with no steady rate it is the pass's only source of particles.
  s.bursts = {{0, 4}};
  run(1);
  EXPECT_EQ(s.particleCount(), 4u);
  object.setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.particleCount(), 0u);
  // A different count tells a new pass from the old one: two particles can only come from a burst
  // fired after showing again.
  s.bursts[0].count = 2;
  run(2);
  object.setActive(true);
  EXPECT_TRUE(s.isPlaying());
  run(1);
  EXPECT_EQ(s.particleCount(), 2u) << "showing again starts a new pass";

  s.playOnAwake = false;
  object.setActive(false);
  object.setActive(true);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(ParticleTest, CopiesKeepSettingsAndStartEmpty) {
  auto& original = quiet();
  original.bursts = {{0, 5}};
  original.maxParticles = 7;
  run(1);
  ASSERT_EQ(original.particleCount(), 5u);
  // Switched off before copying, because the copy takes over the setting and would otherwise not
  // be expected to sit idle below.
  original.playOnAwake = false;
  auto& copyObject = world.instantiate(original.object());
  auto* copy = copyObject.getComponent<eng::ParticleSystem>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->particleCount(), 0u);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_EQ(copy->maxParticles, 7);
  copy->play();
  run(1);
  EXPECT_EQ(copy->particleCount(), 5u);
  EXPECT_EQ(original.particleCount(), 5u);
}

}  // namespace
