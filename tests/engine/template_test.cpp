// Copies of templates and live objects, with references inside the copy remapped.
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

// Copies object trees and checks where each reference in the copy points, how the copy is placed
// and when its components are created. Link supplies the evidence: it can refer to objects and to
// another component, singly or in a list, and counts its onCreate calls. A reference to something
// inside the copied tree must lead to its counterpart in the copy, while one to something outside
// stays as it was.
struct Link : eng::ComponentOf<Link> {
  eng::Ref<eng::Object> target;
  eng::Ref<Link> peer;
  std::vector<eng::Ref<eng::Object>> list;
  int created = 0;
  void onCreate() override { ++created; }
};

TEST(Templates, CopyRemapsInnerReferencesAndKeepsOuterOnes) {
  eng::World w;
  auto& outside = w.createObject("Outside");
  auto& tpl = w.createTemplate("Guillotine");
  auto& blade = w.createObject("Blade", &tpl);
  blade.setLocalPosition({0, 2, 0});
  auto& rootLink = tpl.addComponent<Link>();
  auto& bladeLink = blade.addComponent<Link>();
  rootLink.target = blade.ref();
  rootLink.peer = &bladeLink;
  // One entry lies inside the tree and one outside, so the list must be remapped entry by entry.
  rootLink.list = {blade.ref(), outside.ref()};
  EXPECT_EQ(rootLink.created, 0) << "templates never run lifecycle steps";

  auto& holder = w.createObject("Holder");
  holder.setLocalPosition({10, 0, 0});
  auto& copy = w.instantiate(tpl, &holder);
  auto* copyLink = copy.getComponent<Link>();
  ASSERT_NE(copyLink, nullptr);
  EXPECT_EQ(copyLink->created, 1) << "an active copy is created at once";
  eng::Object* copyBlade = copy.findChild("Blade");
  ASSERT_NE(copyBlade, nullptr);
  EXPECT_EQ(copyLink->target.get(), copyBlade);
  EXPECT_EQ(copyLink->peer.get(), copyBlade->getComponent<Link>());
  EXPECT_EQ(copyLink->list[0].get(), copyBlade);
  EXPECT_EQ(copyLink->list[1].get(), &outside);
  EXPECT_EQ(copy.position(), (eng::Vec3{10, 0, 0}));
  // The blade keeps its local (0, 2, 0) under a copy that sits at the holder's (10, 0, 0).
  EXPECT_EQ(copyBlade->position(), (eng::Vec3{10, 2, 0}));
  EXPECT_EQ(rootLink.target.get(), &blade) << "the original is untouched";
}

TEST(Templates, LiveObjectsCopyTooAndPlacementCanBeKept) {
  eng::World w;
  auto& parent = w.createObject("P");
  parent.setLocalPosition({0, 5, 0});
  auto& table = w.createObject("Table", &parent);
  table.setLocalPosition({1, 0, 0});
  // The object refers to itself, so remapping has to cover the root of the copy as well as its
  // children.
  table.addComponent<Link>().target = table.ref();
  auto& other = w.createObject("Other");
  other.setLocalPosition({-3, 0, 0});
  auto& copy = w.instantiate(table, &other, true);
  EXPECT_EQ(copy.position(), (eng::Vec3{1, 5, 0})) << "world placement kept";
  EXPECT_EQ(copy.getComponent<Link>()->target.get(), &copy);
  // The copy above kept the world sum (0, 5, 0) + (1, 0, 0); here the local (1, 0, 0) is added to
  // the new parent's (-3, 0, 0).
  auto& moved = w.instantiate(table, &other, false);
  EXPECT_EQ(moved.position(), (eng::Vec3{-2, 0, 0})) << "local placement kept";
}

TEST(Templates, InactiveTemplateCopiesStayUncreatedUntilShown) {
  eng::World w;
  auto& tpl = w.createTemplate("Hidden");
  tpl.addComponent<Link>();
  tpl.setActive(false);
  auto& copy = w.instantiate(tpl);
  // The copy takes over the template's inactive state, which holds back its create step until
  // setActive.
  EXPECT_EQ(copy.getComponent<Link>()->created, 0);
  copy.setActive(true);
  EXPECT_EQ(copy.getComponent<Link>()->created, 1);
}

TEST(Transforms, SetParentKeepingOrNotKeepingWorldPlacement) {
  eng::World w;
  auto& a = w.createObject("a");
  a.setLocalPosition({1, 2, 3});
  a.setLocalEulerAngles({0, 90, 0});
  a.setLocalScale({2, 2, 2});
  auto& b = w.createObject("b");
  b.setLocalPosition({4, 0, 0});
  // Keeping world placement means new local values under the parent: with a scaled by 2, b needs a
  // local scale of 0.5 to stay at 1 overall.
  b.setParent(&a, true);
  auto p = b.position();
  EXPECT_NEAR(p.x, 4, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  EXPECT_NEAR(b.lossyScale().x, 1, 1e-4);
  auto& c = w.createObject("c");
  c.setLocalPosition({1, 0, 0});
  c.setParent(&a, false);
  p = c.position();
  EXPECT_NEAR(p.x, 1, 1e-4);  // (1,0,0) turned 90 about y, doubled: (0,0,-2), plus (1,2,3)
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 1, 1e-4);
  auto e = eng::Quat::euler({10, 20, 30}).eulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
}

}  // namespace
