/*
 * Checks when meshes are shared by comparing pointers: equal ones mean the cached mesh came back,
 * different ones that another was built.
 */
#include "engine/render/mesh_cache.h"

#include <gtest/gtest.h>

#include "content/scenery.h"
#include "engine/render/primitives.h"

namespace {

using eng::Vec3;

TEST(MeshCache, TheSameRecipeIsBuiltOnceAndADifferentOneIsItsOwnMesh) {
  // Held for the whole test, so no later mesh can take its address and pass for it.
  const eng::MeshPtr box = eng::makeBox({1, 2, 3});
  EXPECT_EQ(eng::makeBox({1, 2, 3}), box);
  EXPECT_NE(eng::makeBox({1, 2, 3.5f}), box);
  EXPECT_NE(eng::makeCylinder(0.5f, 2, 24), eng::makeCylinder(0.5f, 2, 25));
  EXPECT_TRUE(eng::mesh_cache::holds(box.get()));
}

TEST(MeshCache, AMergeIsSharedOnlyWhenEveryPartComesFromTheCache) {
  const eng::MeshPtr box = eng::makeBox();
  const std::vector<content::MeshPart> parts{{box, {1, 0, 0}, {}, Vec3::one(), eng::Color::white()},
                                             {box, {-1, 0, 0}, {0, 45, 0}, Vec3::one(), eng::Color::white()}};
  const eng::MeshPtr merged = content::mergeParts(parts, "Pair");
  EXPECT_EQ(content::mergeParts(parts, "Pair"), merged);
  // The name belongs to the recipe: the same parts under another name make another mesh.
  EXPECT_NE(content::mergeParts(parts, "Other"), merged);
  std::vector<content::MeshPart> moved = parts;
  moved[1].at.y = 0.5f;
  EXPECT_NE(content::mergeParts(moved, "Pair"), merged);

  // A part built outside the cache may be freed and its address reused by another
  // mesh, so a merge holding one is always built anew.
  auto own = std::make_shared<eng::Mesh>(*box);
  const std::vector<content::MeshPart> withOwn{{own, {}, {}, Vec3::one(), eng::Color::white()},
                                               {box, {1, 0, 0}, {}, Vec3::one(), eng::Color::white()}};
  // Both results live until the comparison ends, so the second cannot reuse the first one's
  // address.
  EXPECT_NE(content::mergeParts(withOwn, "Own"), content::mergeParts(withOwn, "Own"));
}

}  // namespace
