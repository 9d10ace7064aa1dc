// Rainbow texts, the particle attractor and model colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/text.h"
#include "tests/ui_game/effects_world.h"
#include "ui/add_mesh_collider.h"
#include "ui/particle_attractor.h"
#include "ui/rainbow_text_controller.h"

using ui::AddMeshCollider;

namespace {

using ui_game_test::EffectsWorld;

// Checks colour conversion, the hue cycle of a text, the pull on particles and the colliders made
// from meshes, by stepping a small world with fixed frame times and reading component state
// afterwards. The attractor tests share a fixture that builds an emitter and a target spot, and
// they emit particles by hand so their number is known. Hues are compared round the colour circle,
// so a hue that wraps past 1 still counts as close to one near 0.
float hueDistance(float a, float b) {
  float d = std::fabs(a - b);
  // The shorter way round the circle: for 0.95 and 0.05 the plain difference is 0.9, but the
  // distance is 0.1.
  return std::min(d, 1 - d);
}

TEST(EffectsColor, HsvRoundTrips) {
  const float hues[] = {0, 0.1f, 0.33f, 0.5f, 0.74f, 0.95f};
  for (float h : hues) {
    const eng::Color c = eng::Color::hsv(h, 0.7f, 0.8f);
    const eng::Hsv back = eng::toHsv(c);
    EXPECT_NEAR(hueDistance(back.h, h), 0, 1e-4f) << h;
    EXPECT_NEAR(back.s, 0.7f, 1e-4f);
    EXPECT_NEAR(back.v, 0.8f, 1e-4f);
  }
  // Grey has no hue of its own, so just saturation and value are checked here.
  const eng::Hsv grey = eng::toHsv({0.4f, 0.4f, 0.4f, 1});
  EXPECT_EQ(grey.s, 0);
  EXPECT_NEAR(grey.v, 0.4f, 1e-6f);
}

TEST(EffectsRainbowText, OneHueCycleEveryTwoSecondsKeepingTheRest) {
  EffectsWorld fx;
  auto& o = fx.world.createObject("Shout");
  auto& text = o.addComponent<eng::ui::Text>();
  text.color = eng::Color::hsv(0.3f, 0.8f, 0.9f, 0.5f);
  auto& rainbow = o.addComponent<ui::RainbowTextController>();
  const float dt = 0.1f;
  fx.world.tick(dt);
  ASSERT_TRUE(rainbow.init);
  const eng::Hsv first = eng::toHsv(text.color);
  EXPECT_NEAR(first.s, 0.8f, 1e-4f);
  EXPECT_NEAR(first.v, 0.9f, 1e-4f);
  // Compared exactly, unlike saturation and value: the alpha must pass through the hue change
  // untouched.
  EXPECT_EQ(text.color.a, 0.5f);
  fx.world.tick(dt);
  // Subtracting the floor wraps the expected hue into [0, 1), so 0.97 + 0.05 gives 0.02.
  EXPECT_NEAR(hueDistance(eng::toHsv(text.color).h, first.h + 0.05f - std::floor(first.h + 0.05f)), 0, 1e-3f)
      << "a tenth of a second turns the hue by a twentieth";
  // With the tick above this makes 20 steps of 0.1 s after the first reading, which is 2 s and one
  // full cycle.
  fx.run(19, dt);
  const eng::Hsv later = eng::toHsv(text.color);
  EXPECT_NEAR(hueDistance(later.h, first.h), 0, 2e-3f) << "back where it started after 2 s";
  EXPECT_NEAR(later.s, 0.8f, 1e-3f);
  EXPECT_NEAR(later.v, 0.9f, 1e-3f);
  EXPECT_EQ(text.color.a, 0.5f);
}

class EffectsParticleAttractor : public ::testing::Test {
 protected:
  EffectsParticleAttractor() {
    auto& emitter = fx.world.createObject("Money");
    emitter.setPosition({2, 1, 0});
    money = &emitter.addComponent<eng::ParticleSystem>();
    // With no play on awake and a zero rate, particles come from the tests' emit calls alone. The
    // lifetime of 100 s outlasts each test, so none expires while it is being pulled.
    money->playOnAwake = false;
    money->rateOverTime = 0;
    money->startLifetime = 100;
    // A start speed above zero makes an untouched particle visibly different from an attracted
    // one, whose velocity is zero.
    money->startSpeed = 4;
    money->maxParticles = 64;
    auto& spot = fx.world.createObject("Spot");
    spot.setPosition({0, 10, 0});
    attractor = &spot.addComponent<ui::ParticleAttractor>();
    attractor->AffectedParticles = money;
    attractor->delay = 0.5f;
  }

  EffectsWorld fx;
  eng::ParticleSystem* money = nullptr;
  ui::ParticleAttractor* attractor = nullptr;
};

TEST_F(EffectsParticleAttractor, PullsEveryLiveParticleTowardTheSpotAtOnceAfterCreation) {
  for (auto space : {eng::SimulationSpace::World, eng::SimulationSpace::Local}) {
    money->clear();
    money->simulationSpace = space;
    // Setup starts the delay again, so the waiting flag must be cleared after it, not before.
    attractor->Setup();
    attractor->waiting = false;  // as after creation
    money->emit(20);
    // In local space particle positions are relative to the emitter at (2, 1, 0), so the spot at
    // (0, 10, 0) becomes (-2, 9, 0).
    const eng::Vec3 target =
        space == eng::SimulationSpace::World ? eng::Vec3{0, 10, 0} : eng::Vec3{0, 10, 0} - eng::Vec3{2, 1, 0};
    // The largest distance stands for the whole group: once it is below a bound, each particle is.
    auto farthest = [&] {
      float d = 0;
      for (const auto& p : money->particles()) d = std::max(d, eng::distance(p.position, target));
      return d;
    };
    const float before = farthest();
    fx.world.tick(0.1f);
    EXPECT_EQ(attractor->m_iNumActiveParticles, 20);
    // The attractor takes over the motion, so the particle's own velocity must be zero or it would
    // drift off the path.
    for (const auto& p : money->particles()) EXPECT_EQ(p.velocity, eng::Vec3::zero());
    const float after = farthest();
    EXPECT_LT(after, before);
    fx.run(60, 0.1f);
    EXPECT_LT(farthest(), 0.01f) << "the money arrives";
  }
}

TEST_F(EffectsParticleAttractor, SetupWaitsItsDelayBeforePulling) {
  fx.world.tick(0.1f);
  money->simulationSpace = eng::SimulationSpace::World;
  attractor->Setup();
  EXPECT_TRUE(attractor->waiting);
  money->emit(10);
  fx.run(4, 0.1f);  // 0.4 s of the 0.5 s delay
  bool flying = false;
  // One moving particle is enough to show that the attractor has not yet stopped them.
  for (const auto& p : money->particles()) flying |= p.velocity != eng::Vec3::zero();
  EXPECT_TRUE(flying) << "left alone during the delay";
  // Brings the total to 0.7 s, past the 0.5 s delay.
  fx.run(3, 0.1f);
  EXPECT_FALSE(attractor->waiting);
  for (const auto& p : money->particles()) EXPECT_EQ(p.velocity, eng::Vec3::zero());
}

TEST_F(EffectsParticleAttractor, ALongFrameLandsOnTheTargetNeverPastIt) {
  fx.world.tick(0.1f);
  money->simulationSpace = eng::SimulationSpace::World;
  money->emit(5);
  // The particles start about 9.2 units from the spot. A step of a whole second must be cut off at
  // the target, as an overshoot would leave a distance above the tolerance.
  fx.world.tick(1.0f);
  for (const auto& p : money->particles()) EXPECT_LT(eng::distance(p.position, {0, 10, 0}), 1e-4f);
}

TEST(EffectsAddMeshCollider, GivesTheModelACollidersOfItsOwnShape) {
  EffectsWorld fx;
  auto& model = fx.world.createObject("Model");
  model.addComponent<eng::MeshFilter>(eng::makeBox({2, 4, 6}));
  model.addComponent<AddMeshCollider>();
  auto& existing = fx.world.createObject("WithCollider");
  existing.addComponent<eng::MeshFilter>(eng::makeBox({1, 1, 1}));
  // Added before AddMeshCollider and without a mesh, so the check below shows that the component
  // fills in this collider.
  auto& own = existing.addComponent<eng::MeshCollider>();
  existing.addComponent<AddMeshCollider>();
  auto& bare = fx.world.createObject("NoMesh");
  bare.addComponent<AddMeshCollider>();
  // Unlike the object before it, this one has a filter, but the filter holds no mesh.
  auto& empty = fx.world.createObject("EmptyFilter");
  empty.addComponent<eng::MeshFilter>();
  empty.addComponent<AddMeshCollider>();
  fx.world.tick(1.0f / 60);

  auto* collider = model.getComponent<eng::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  auto box = collider->localBox();
  ASSERT_TRUE(box.has_value());
  // Half of the box's 2 x 4 x 6 size.
  EXPECT_EQ(box->halfSize, (eng::Vec3{1, 2, 3}));
  // Compares addresses: the collider must refer to the positions inside the filter's mesh rather
  // than to a copy of them.
  EXPECT_EQ(collider->sharedMesh().get(), &model.getComponent<eng::MeshFilter>()->sharedMesh->positions);

  // Collects the whole list, because getComponent returns a single collider and could hide a
  // second one.
  std::vector<eng::MeshCollider*> colliders;
  existing.getComponents(colliders);
  ASSERT_EQ(colliders.size(), 1u) << "an existing collider is used, not doubled";
  EXPECT_EQ(colliders[0], &own);
  EXPECT_TRUE(own.sharedMesh());
  EXPECT_EQ(bare.getComponent<eng::MeshCollider>(), nullptr);
  EXPECT_EQ(empty.getComponent<eng::MeshCollider>(), nullptr);
}

}  // namespace
