/*
 * Checks when a mesh renderer shares a material and when it gets one of its own. Two renderers
 * start with the same material, so a change that leaks through the shared pointer shows up in the
 * other renderer or in the original. Asking for material() is what makes the private copy, while
 * sharedMaterial() just reports the one in use.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace {

class MaterialTest : public ::testing::Test {
 protected:
  MaterialTest() {
    shared->name = "Floor";
    shared->color = {0.2f, 0.4f, 0.6f, 1};
    first.setSharedMaterial(shared);
    second.setSharedMaterial(shared);
  }
  eng::World world;
  // Initialised before the constructor body runs, so both renderers can be given it there.
  eng::MaterialPtr shared = std::make_shared<eng::Material>();
  eng::MeshRenderer& first = world.createObject("a").addComponent<eng::MeshRenderer>();
  eng::MeshRenderer& second = world.createObject("b").addComponent<eng::MeshRenderer>();
};

TEST_F(MaterialTest, OwnMaterialIsACopyMadeOnFirstAccess) {
  const eng::MaterialPtr own = first.material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name, "Floor (Instance)");
  EXPECT_EQ(own->color, shared->color);
  own->color = eng::Color::black();
  EXPECT_EQ(shared->color, (eng::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(first.material(), own);  // made once
  // After the copy is made it replaces the shared material in this renderer, so both accessors
  // return the same object.
  EXPECT_EQ(first.sharedMaterial(), own);
  EXPECT_EQ(second.sharedMaterial(), shared);
}

TEST_F(MaterialTest, AGivenOwnMaterialIsUsedAsItIs) {
  auto copy = std::make_shared<eng::Material>(*first.sharedMaterial());
  first.setMaterial(copy);
  // Changing the colour after handing the material over shows that the renderer kept this very
  // object and not a copy.
  copy->color = eng::Color::white();
  EXPECT_EQ(first.material(), copy);
  EXPECT_EQ(first.sharedMaterial()->color, eng::Color::white());
  first.setSharedMaterial(shared);  // shared again: the next own material is a fresh copy
  EXPECT_NE(first.material(), shared);
}

TEST_F(MaterialTest, ACopiedRendererSharesTheLookButNotTheOwnership) {
  first.castShadows = false;
  const eng::MaterialPtr own = first.material();
  auto& copy = *world.instantiate(first.object()).getComponent<eng::MeshRenderer>();
  EXPECT_FALSE(copy.castShadows);
  EXPECT_TRUE(copy.receiveShadows);
  // The new renderer points at the first one's own material but does not count it as its own. Its
  // first material() call therefore copies again, and the colour change below leaves the original
  // alone.
  EXPECT_EQ(copy.sharedMaterial(), own);
  copy.material()->color = eng::Color::clear();
  EXPECT_EQ(own->color, (eng::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST(MeshRendererWithoutMaterial, HasNoOwnMaterialEither) {
  eng::World world;
  auto& renderer = world.createObject("r").addComponent<eng::MeshRenderer>();
  // With nothing to copy, the result stays null and no default material is made.
  EXPECT_EQ(renderer.material(), nullptr);
  auto& filter = renderer.object().addComponent<eng::MeshFilter>(eng::makeBox());
  EXPECT_EQ(filter.sharedMesh->name, "Box");
}

}  // namespace
