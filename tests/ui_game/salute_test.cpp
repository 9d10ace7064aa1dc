// Confetti bursts: how many, when, and from which launch point.
#include <gtest/gtest.h>

#include <vector>

#include "engine/particles/particle_system.h"
#include "tests/ui_game/effects_world.h"
#include "ui/salute_particles_controller.h"

using ui::SaluteParticlesController;

namespace {

using ui_game_test::EffectsWorld;

struct Burst {
  double at;  // seconds after the request
  eng::Vec3 position;
};

class EffectsSalute : public ::testing::Test {
 protected:
  // The system emits nothing by itself, with no play on awake and no rate over time, so the
  // particles the tests count come from bursts. The 10 second lifetime outlasts the runs here,
  // which makes particleCount a running total as long as it stays below 2000.
  EffectsSalute() {
    auto& o = fx.world.createObject("Salute");
    ps = &o.addComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->maxParticles = 2000;
    ps->startLifetime = 10;
    salute = &o.addComponent<SaluteParticlesController>();
    // Hidden before the first tick, so that a test can see a request show the object again.
    o.setActive(false);
    fx.world.tick(kDt);
  }

  // Requests, then steps for `seconds`, noting every burst (a light tick each).
  std::vector<Burst> fire(int num, double seconds) {
    std::vector<Burst> bursts;
    const double start = fx.world.time().time;
    std::size_t seen = 0;
    // Looks at the calls added since the last look. The position is read now, not when the burst
    // fired, so this has to run after each tick. The scan starts at call 0, so a caller with
    // earlier haptic calls clears them first.
    auto note = [&] {
      for (; seen < fx.haptics->calls().size(); ++seen)
        if (fx.haptics->calls()[seen] == "impact:light")
          bursts.push_back({fx.world.time().time - start, salute->object().position()});
    };
    salute->RequestSalute(num);
    // Catches a burst fired inside the request itself, before a tick has passed, and times it at
    // 0.
    note();
    while (fx.world.time().time - start < seconds) {
      fx.world.tick(kDt);
      note();
    }
    return bursts;
  }

  static constexpr float kDt = 0.01f;
  EffectsWorld fx;
  eng::ParticleSystem* ps = nullptr;
  SaluteParticlesController* salute = nullptr;
};

TEST_F(EffectsSalute, ThreeBurstsATenthApartAlternatingFromTheOddPoint) {
  std::vector<Burst> bursts = fire(3, 0.5);
  ASSERT_EQ(bursts.size(), 3u);
  const double expected[] = {0, 0.1, 0.2};
  const eng::Vec3 points[] = {SaluteParticlesController::kOddPosition,
                              SaluteParticlesController::kEvenPosition,
                              SaluteParticlesController::kOddPosition};
  for (std::size_t i = 0; i < 3; ++i) {
    // A burst falls in the first frame at or after its time.
    EXPECT_GE(bursts[i].at, expected[i] - 1e-6) << i;
    // One step of slack: the burst due at 0.1 must be seen before 0.11.
    EXPECT_LT(bursts[i].at, expected[i] + kDt + 1e-6) << i;
    EXPECT_EQ(bursts[i].position, points[i]) << i;
  }
  EXPECT_TRUE(salute->object().activeSelf()) << "a request shows the salute";
  EXPECT_EQ(ps->particleCount(), 3u * SaluteParticlesController::kParticlesPerBurst);
  EXPECT_EQ(salute->count, 0);
  EXPECT_FALSE(salute->isInvoking());
}

TEST_F(EffectsSalute, EachLaunchPointHasItsOwnTilt) {
  salute->RequestSalute(2);
  // With 2 bursts asked for, the even point comes first; the burst at 0.1 then turns the object to
  // the odd tilt. Both tilts give a y of about 0.707, just over the 0.7 bound, and differ in the
  // sign of z.
  const eng::Vec3 even = salute->object().forward();
  EXPECT_NEAR(even.x, 0, 1e-5f);
  EXPECT_GT(even.y, 0.7f);
  EXPECT_GT(even.z, 0.7f) << "-45 degrees about x: up and ahead";
  fx.runSeconds(0.15f, kDt);
  const eng::Vec3 odd = salute->object().forward();
  EXPECT_GT(odd.y, 0.7f);
  EXPECT_LT(odd.z, -0.7f) << "-135 degrees about x: up and back";
}

TEST_F(EffectsSalute, CountsStartFromTheirOwnParityAndNothingFiresForNone) {
  struct Case {
    int num;
    std::size_t bursts;
  } cases[] = {{1, 1}, {4, 4}, {0, 0}, {-2, 0}};
  for (const Case& c : cases) {
    // The burst scan reads the haptic calls from the beginning, so the impacts of the previous
    // case have to go.
    fx.haptics->clear();
    std::vector<Burst> bursts = fire(c.num, 0.6);
    ASSERT_EQ(bursts.size(), c.bursts) << c.num;
    if (!bursts.empty()) {
      EXPECT_EQ(bursts[0].position, c.num % 2 ? SaluteParticlesController::kOddPosition
                                              : SaluteParticlesController::kEvenPosition)
          << c.num;
    }
    EXPECT_FALSE(salute->isInvoking()) << c.num << ": nothing left scheduled";
  }
}

TEST_F(EffectsSalute, ASecondRequestRestartsTheCountAndBothSchedulesEndTogether) {
  salute->RequestSalute(5);
  fx.runSeconds(0.15f, kDt);  // two bursts fired, three to come
  fx.haptics->clear();
  // Six bursts and not nine: the new count replaces the 3 left from the first request instead of
  // adding to them.
  std::vector<Burst> bursts = fire(6, 0.6);
  // The new count is shared by two schedules, so it runs out twice as fast.
  EXPECT_EQ(bursts.size(), 6u);
  EXPECT_EQ(salute->count, 0);
  EXPECT_FALSE(salute->isInvoking());
  fx.haptics->clear();
  fx.runSeconds(0.5f, kDt);
  EXPECT_TRUE(fx.haptics->calls().empty()) << "no burst after the count ran out";
}

TEST_F(EffectsSalute, BurstsAreSilentWithHapticsOff) {
  fx.haptics->enabled = false;
  salute->RequestSalute(2);
  fx.runSeconds(0.3f, kDt);
  EXPECT_TRUE(fx.haptics->calls().empty());
  // The particles still fly: the bursts at 0 and 0.1 both fall within the 0.3 seconds.
  EXPECT_EQ(ps->particleCount(), 2u * SaluteParticlesController::kParticlesPerBurst);
}

}  // namespace
