// A pile of flat bills dropped on a floor settles, sleeps and stays put.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/physics/physics_scene.h"

namespace {

using physics_test::Scene;

constexpr eng::Vec3 kBill{1.6f, 0.2f, 0.8f};

struct PileCase {
  const char* name;
  bool floorPlane;  // the module's floor plane instead of a floor box
  float spread;     // horizontal scatter of the drop points
  float spacing;    // height between drop points
  float settle;     // seconds allowed to come to rest
};

class RestingPile : public ::testing::TestWithParam<PileCase> {};

TEST_P(RestingPile, ThirtyBillsComeToRestAndStay) {
  const PileCase& c = GetParam();
  Scene s;
  if (c.floorPlane)
    s.physics.floorY = 0.0f;
  else
    s.floor();
  std::vector<eng::Rigidbody*> bills;
  for (int i = 0; i < 30; ++i) {
    eng::Random& r = s.world.random();
    eng::Vec3 at{r.range(-c.spread, c.spread), 0.5f + c.spacing * static_cast<float>(i),
                 r.range(-c.spread, c.spread)};
    bills.push_back(&s.body("bill", at, kBill, eng::Quat::euler({0, r.range(-30.0f, 30.0f), 0})));
  }
  s.run(c.settle);
  EXPECT_EQ(s.physics.awakeBodyCount(), 0u);
  std::vector<eng::Vec3> rest;
  for (eng::Rigidbody* b : bills) {
    EXPECT_LT(b->velocity().length(), 0.01f);
    rest.push_back(b->object().position());
  }
  s.run(5);
  for (std::size_t i = 0; i < bills.size(); ++i) {
    eng::Vec3 p = bills[i]->object().position();
    EXPECT_LT(eng::distance(p, rest[i]), 1e-4f) << "bill " << i << " moved after coming to rest";
    EXPECT_GT(bills[i]->getComponent<eng::BoxCollider>()->bounds().min.y, -0.02f) << "bill " << i << " sank";
    EXPECT_LT(std::max(std::fabs(p.x), std::fabs(p.z)), 8.0f) << "bill " << i << " was thrown away";
  }
}

INSTANTIATE_TEST_SUITE_P(Piles, RestingPile,
                         // A tall column topples before it settles, which takes longer.
                         ::testing::Values(PileCase{"ScatterOnFloorBox", false, 1.5f, 0.2f, 5},
                                           PileCase{"ScatterOnFloorPlane", true, 1.5f, 0.2f, 5},
                                           PileCase{"ColumnOnFloorBox", false, 0.1f, 0.4f, 12}),
                         [](const ::testing::TestParamInfo<PileCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
