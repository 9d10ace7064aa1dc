/*
 * Checks that an asset is looked up by exact name together with its type, and that a lookup with
 * no match gives null. Adding under a name and type already in use replaces what later loads
 * return, while pointers handed out earlier keep their old object.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

struct KitSettings {
  std::string appKey;
};
struct Palette {
  int colours = 0;
};

TEST(Resources, LoadsByNameAndTypeAndMissingOnesAreNull) {
  eng::World world;
  auto& resources = world.addModule(std::make_unique<eng::Resources>());
  resources.add("ZentropeSettings", std::make_shared<KitSettings>(KitSettings{"abc"}));
  resources.add("ZentropeSettings", std::make_shared<Palette>(Palette{3}));  // same name, other type

  auto settings = world.module<eng::Resources>().load<KitSettings>("ZentropeSettings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->appKey, "abc");
  EXPECT_EQ(resources.load<Palette>("ZentropeSettings")->colours, 3);
  EXPECT_EQ(resources.load<KitSettings>("Missing"), nullptr);
  // The name is taken, but just by a KitSettings and a Palette, so asking for a third type finds
  // nothing.
  EXPECT_EQ(resources.load<int>("ZentropeSettings"), nullptr);
  EXPECT_FALSE(resources.contains<Palette>("zentropesettings"));  // names are exact

  resources.add("ZentropeSettings", std::make_shared<KitSettings>(KitSettings{"new"}));
  EXPECT_EQ(resources.load<KitSettings>("ZentropeSettings")->appKey, "new");
  EXPECT_EQ(settings->appKey, "abc");  // a loaded asset stays alive and unchanged
}

}  // namespace
