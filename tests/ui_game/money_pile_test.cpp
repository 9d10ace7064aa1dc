// The menu's money pile: how many bundles of which kind, where they start,
// and that they fall and settle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "tests/ui_game/effects_world.h"
#include "ui/add_mesh_collider.h"
#include "ui/total_money_container_controller.h"

using ui::TotalMoneyContainerController;

namespace {

using ui_game_test::EffectsWorld;

// Checks how a sum of money becomes a pile of bundles: how many of each kind, in which order and
// pose they are placed, what a rebuild replaces, and that physics brings them to rest. The fixture
// lays a ground and gives the pile three amounts with a box template for each. Tests call Rebuild
// with a sum and read the list of spawned objects, then tick the world where objects must be
// removed or must fall.
constexpr float kDt = 1.0f / 60;

// Each test gets a fresh world with a ground and an empty pile. Tests may replace the amounts, or
// point pile at another one, before they rebuild.
class EffectsMoneyPile : public ::testing::Test {
 protected:
  EffectsMoneyPile() {
    auto& ground = fx.world.createObject("Ground");
    // The ground box is 1 thick, so centring it at -0.5 puts its upper face at height 0.
    ground.setPosition({0, -0.5f, 0});
    ground.addComponent<eng::BoxCollider>().size = {20, 1, 20};
    auto& pileObject = fx.world.createObject("Pile");
    pile = &pileObject.addComponent<TotalMoneyContainerController>();
    // Amounts and visuals are matched by index: the first template stands for 1, the second for
    // 10, the third for 100.
    pile->amounts = {1, 10, 100};
    for (const char* name : {"Ones", "Tens", "Hundreds"}) {
      auto& bundle = fx.world.createTemplate(name);
      bundle.addComponent<eng::MeshFilter>(eng::makeBox({1.6f, 0.3f, 0.8f}));
      bundle.addComponent<ui::AddMeshCollider>();
      pile->visuals.push_back(bundle.ref());
    }
  }

  // The names of the spawned bundles, bottom first.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    // A spawned object that no longer exists is written as a placeholder, so it shows up in a
    // comparison instead of being followed.
    for (auto& s : pile->Spawned) out.push_back(s ? s->name() : "(gone)");
    return out;
  }

  EffectsWorld fx;
  TotalMoneyContainerController* pile = nullptr;
};

TEST_F(EffectsMoneyPile, EachDenominationCountsTheWholeAmountUpToTen) {
  // Each amount divides the whole sum by itself, not what the larger ones leave, and stops at 10:
  // 250 / 100 = 2, 250 / 10 = 25 cut to 10, and 250 / 1 cut to 10, which makes 22.
  pile->Rebuild(250);
  ASSERT_EQ(pile->Spawned.size(), 22u);
  EXPECT_EQ(pile->lastTotal, 250);
  for (std::size_t i = 0; i < pile->Spawned.size(); ++i) {
    const eng::Object& bundle = *pile->Spawned[i];
    // Larger denominations are spawned first and so lie at the bottom: indices 0 and 1, then 2 to
    // 11, then 12 to 21.
    const char* expected = i < 2 ? "Hundreds" : i < 12 ? "Tens" : "Ones";
    EXPECT_EQ(bundle.name(), expected) << i;
    EXPECT_EQ(bundle.parent(), &pile->object());
    // Height steps 1 and 2, then 3 to 12, then 13 to 22.
    const eng::Vec3 at = bundle.localPosition();
    EXPECT_FLOAT_EQ(at.y, static_cast<float>(i + 1) * TotalMoneyContainerController::kDropSpacing) << i;
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.z, 0);
    // A whole number of degrees in [-30, 29] about the vertical axis, and nothing else.
    const eng::Quat q = bundle.localRotation();
    EXPECT_NEAR(q.x, 0, 1e-6f);
    EXPECT_NEAR(q.z, 0, 1e-6f);
    // A turn about the vertical axis by an angle a has y = sin(a / 2) and w = cos(a / 2), so twice
    // the arctangent gives the angle back. The x and z checks above make sure that there is no
    // tilt this would miss.
    const float degrees = 2 * std::atan2(q.y, q.w) * eng::kRad2Deg;
    EXPECT_NEAR(degrees, std::round(degrees), 1e-3f) << i;
    EXPECT_GE(std::round(degrees), -30) << i;
    EXPECT_LE(std::round(degrees), 29) << i;
    const auto* body = bundle.getComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr) << i;
    // Bodies must be moved by forces and gravity, or the pile would hang at its drop heights.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity);
  }
}

TEST_F(EffectsMoneyPile, HowManyOfEachKind) {
  // 99 gives no hundreds, 9 tens and 99 ones cut to 10. Zero and negative sums give an empty pile.
  struct Case {
    int money;
    std::size_t hundreds, tens, ones;
  } cases[] = {{0, 0, 0, 0}, {-250, 0, 0, 0}, {7, 0, 0, 7}, {99, 0, 9, 10}, {100000, 10, 10, 10}};
  for (const Case& c : cases) {
    pile->Rebuild(c.money);
    std::size_t hundreds = 0, tens = 0, ones = 0;
    for (const std::string& n : names()) {
      hundreds += n == "Hundreds";
      tens += n == "Tens";
      ones += n == "Ones";
    }
    EXPECT_EQ(hundreds, c.hundreds) << c.money;
    EXPECT_EQ(tens, c.tens) << c.money;
    EXPECT_EQ(ones, c.ones) << c.money;
    // The sum is kept as passed in, so -250 is remembered although nothing is spawned for it.
    EXPECT_EQ(pile->lastTotal, c.money);
    fx.world.tick(kDt);
  }
}

TEST_F(EffectsMoneyPile, DenominationsThatCannotCountShowNothing) {
  // A zero amount cannot divide the sum and a negative one has no sensible count, so just the
  // third kind remains: 500 / 100 = 5.
  pile->amounts = {0, -10, 100};
  pile->Rebuild(500);
  EXPECT_EQ(names(), std::vector<std::string>(5, "Hundreds"));
  pile->amounts = {1, 10};  // one template more than amounts: the extra one is never used
  pile->Rebuild(30);
  // 30 / 10 = 3 tens and 30 ones cut to 10 make 13.
  EXPECT_EQ(pile->Spawned.size(), 13u);
}

TEST_F(EffectsMoneyPile, ARebuildClearsThePreviousPileEvenOneBuiltBeforeStart) {
  {
    // The game builds the first pile while its scene is still being put together.
    eng::World::Batch batch(fx.world);
    auto& early = fx.world.createObject("EarlyPile");
    auto& earlyPile = early.addComponent<TotalMoneyContainerController>();
    earlyPile.amounts = pile->amounts;
    earlyPile.visuals = pile->visuals;
    earlyPile.Rebuild(5);
    // The checks after this block use the early pile in place of the fixture's own.
    pile = &earlyPile;
  }
  fx.run(2, kDt);
  ASSERT_TRUE(pile->started());
  // The references are copied because Rebuild replaces the list, and the old objects must still be
  // looked up afterwards.
  std::vector<eng::Ref<eng::Object>> first = pile->Spawned;
  ASSERT_EQ(first.size(), 5u);
  pile->Rebuild(20);
  fx.world.tick(kDt);
  for (auto& old : first) EXPECT_FALSE(old) << "the first pile is gone";
  // 20 makes 2 tens and 10 ones. Counting children as well shows that no old bundle is left under
  // the pile.
  EXPECT_EQ(pile->object().childCount(), 12u);
}

TEST_F(EffectsMoneyPile, ThePileFallsAndComesToRest) {
  pile->Rebuild(250);
  fx.world.tick(kDt);
  for (auto& bundle : pile->Spawned)
    ASSERT_NE(bundle->getComponent<eng::MeshCollider>(), nullptr) << "each bundle collides as its own mesh";
  // 25 s at the default step is 1500 frames.
  fx.runSeconds(25);
  std::vector<eng::Vec3> rest;
  for (auto& bundle : pile->Spawned) {
    const auto* body = bundle->getComponent<eng::Rigidbody>();
    EXPECT_LT(body->velocity().length(), 0.05f) << bundle->name();
    const eng::Vec3 p = bundle->position();
    EXPECT_LT(p.y, 6.0f) << "fell from its drop point";
    // A small depth below 0 is allowed, since resting contacts may sink in slightly.
    EXPECT_GT(bundle->getComponent<eng::MeshCollider>()->bounds().min.y, -0.05f) << "rests on the ground";
    rest.push_back(p);
  }
  fx.runSeconds(3);
  // A low speed at one moment could still hide a slow creep, so the positions are compared again
  // after 3 more seconds.
  for (std::size_t i = 0; i < rest.size(); ++i)
    EXPECT_LT(eng::distance(pile->Spawned[i]->position(), rest[i]), 1e-3f) << i << " moved after settling";
}

}  // namespace
