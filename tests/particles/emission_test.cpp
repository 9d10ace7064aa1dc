// Bursts, emission rate, the particle cap, lifetimes and looping passes.
#include <vector>

#include "tests/particles/particle_fixture.h"

namespace {

using particles_test::kDt;
using particles_test::ParticleTest;

// The parameter is the size of the burst, from none at all up to a thousand.
class BurstCount : public ParticleTest, public ::testing::WithParamInterface<int> {};

TEST_P(BurstCount, EmitsExactlyTheBurstCount) {
  auto& s = quiet();
  s.bursts = {{0, GetParam()}};
  run(1);
  EXPECT_EQ(s.particleCount(), static_cast<std::size_t>(GetParam()));
  // Nine frames of 0.125 s make 1.125 s in all, over which the burst may neither repeat nor lose
  // particles.
  run(8);
  EXPECT_EQ(s.particleCount(), static_cast<std::size_t>(GetParam())) << "one burst per pass";
}

INSTANTIATE_TEST_SUITE_P(Particles, BurstCount, ::testing::Values(0, 1, 2, 25, 1000));

TEST_F(ParticleTest, CapHoldsForBurstsEmitRateAndEdits) {
  auto& s = quiet();
  s.maxParticles = 10;
  // The burst alone exceeds the cap of 10 fivefold, and the rate would add 12.5 a frame on top.
  s.bursts = {{0, 50}};
  s.rateOverTime = 100;
  run(1);
  EXPECT_EQ(s.particleCount(), 10u);
  s.emit(5);
  EXPECT_EQ(s.particleCount(), 10u);
  // Replacing the whole list is another way past the cap, so it is cut to 10 as well.
  std::vector<eng::Particle> many(30);
  s.setParticles(many);
  EXPECT_EQ(s.particleCount(), 10u);
  s.maxParticles = 4;
  run(1);
  EXPECT_EQ(s.particleCount(), 4u) << "lowering the cap drops the surplus";
}

TEST_F(ParticleTest, RateOverTimeCarriesFractions) {
  auto& s = quiet();
  s.rateOverTime = 3;  // 0.375 a frame
  // Eight frames of 0.375 make 3, and the 16 after them bring the total to 9. Dropping the
  // fraction in each frame would never emit anything.
  run(8);
  EXPECT_EQ(s.particleCount(), 3u);
  run(16);
  EXPECT_EQ(s.particleCount(), 9u);
}

TEST_F(ParticleTest, ParticlesExpireAfterTheirLifetime) {
  auto& s = quiet();
  s.looping = false;
  s.duration = 0.5f;
  s.startLifetime = 1;
  s.bursts = {{0, 3}};
  run(1);  // emitted at the end of frame 1; a particle's age starts at its first full step
  // Five frames are 0.625 s, past the pass of 0.5 s but well within the particles' lifetime of 1
  // s.
  run(4);
  EXPECT_FALSE(s.isEmitting()) << "the pass is over";
  EXPECT_TRUE(s.isPlaying()) << "still playing while particles live";
  run(3);
  ASSERT_EQ(s.particleCount(), 3u);
  // Seven full steps since the emitting frame: 1 - 7 * 0.125 = 0.125. The next step brings it to
  // zero and removes them.
  EXPECT_NEAR(s.particles()[0].remainingLifetime, 0.125f, 1e-6f);
  run(1);
  EXPECT_EQ(s.particleCount(), 0u);
  EXPECT_FALSE(s.isPlaying()) << "a finished pass with no particles left stops";
  EXPECT_FALSE(s.isAlive());
}

struct LoopCase {
  int frames;
  float dt;
};

class LoopingBursts : public ParticleTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopingBursts, RefireEveryPassWhateverTheFrameTime) {
  auto& s = quiet();
  s.duration = 1;
  s.bursts = {{0, 3}, {0.5f, 2}};
  // The same 2.5 s is cut into 20, 1 or 5 frames. In the single long frame every pass boundary and
  // burst crossed must still be handled, and the burst due exactly at 2.5 isn't fired yet in any
  // of them.
  run(GetParam().frames, GetParam().dt);
  // 2.5 s: passes start at 0, 1 and 2; the half-pass bursts come at 0.5 and 1.5.
  EXPECT_EQ(s.particleCount(), 3u * 3 + 2u * 2);
}

INSTANTIATE_TEST_SUITE_P(Particles, LoopingBursts,
                         ::testing::Values(LoopCase{20, kDt}, LoopCase{1, 2.5f}, LoopCase{5, 0.5f}));

TEST_F(ParticleTest, TurningLoopingOffFinishesTheCurrentPass) {
  auto& s = quiet();
  s.duration = 1;
  s.bursts = {{0.75f, 1}};
  run(12);  // 1.5 s: one burst fired, the second pass half done
  EXPECT_EQ(s.particleCount(), 1u);
  s.looping = false;
  // Moves from 1.5 s to 1.875 s, past the second pass's burst at 1.75 s.
  run(3);
  EXPECT_EQ(s.particleCount(), 2u) << "the current pass still reaches its burst";
  run(16);
  EXPECT_EQ(s.particleCount(), 2u);
  EXPECT_FALSE(s.isEmitting());
  // The time rests at the end of the pass instead of wrapping to 0, even after two more seconds.
  EXPECT_EQ(s.time(), 1);
}

}  // namespace
