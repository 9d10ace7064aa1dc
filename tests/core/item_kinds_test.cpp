// The kinds of item: the stored keys and page names saved data already holds, and how the keys
// the game builds from a kind read the table.
#include "core/item_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/saved_state.h"

namespace keys = core::keys;
using core::ItemType;

namespace {

// The names are spelled out here instead of taken from the table, so renaming a table entry fails
// the test before it can orphan saved data.
TEST(ItemKinds, RowsKeepTheNamesStoredDataHolds) {
  struct Row {
    ItemType type;
    std::string name, key, page;
  };
  const Row rows[] = {{ItemType::Skin, "Skin", "currentSkin", "Boss rewards"},
                      {ItemType::Shirt, "Shirt", "currentShirt", "Shirts"},
                      {ItemType::Arm, "Arm", "currentArm", "Arms"},
                      {ItemType::Accessory, "Accessory", "currentAccessory", "Accessories"}};
  // A new kind of item needs a row here too, or this count stops the test.
  ASSERT_EQ(core::kItemKindCount, static_cast<int>(std::size(rows)));
  const auto fixed = keys::fixedKeys();
  for (const Row& r : rows) {
    const core::ItemKind* kind = core::itemKind(r.type);
    // Fatal, since the lines below dereference the row.
    ASSERT_NE(kind, nullptr) << r.name;
    EXPECT_EQ(kind->name, r.name);
    EXPECT_EQ(keys::currentItem(r.type).name, r.key);
    EXPECT_EQ(kind->page, r.page);
    EXPECT_TRUE(std::any_of(fixed.begin(), fixed.end(),
                            [&](const keys::KeyInfo& k) { return k.name == r.key && k.isString; }))
        << r.key << " is among the fixed keys";
  }
  EXPECT_EQ(keys::bossSkinWon(3).name, "Boss rewards_3") << "a boss's skin is an item of the skins' page";
}

TEST(ItemKinds, AValueOutsideTheTableHasNoRowAndNoKeyOfItsOwn) {
  // The count is the first value past the last row.
  const auto bad = static_cast<ItemType>(core::kItemKindCount);
  EXPECT_FALSE(core::validItemType(bad));
  EXPECT_EQ(core::itemKind(bad), nullptr);
  EXPECT_STREQ(core::itemTypeName(bad), "");
  // The key lookup falls back to the first row instead of failing, so callers that must not touch
  // that row's key have to check validItemType first.
  EXPECT_STREQ(keys::currentItem(bad).name, core::kItemKinds[0].storedKey);
  // The range check has to cover the lower end as well.
  EXPECT_FALSE(core::validItemType(static_cast<ItemType>(-1)));
}

}  // namespace
