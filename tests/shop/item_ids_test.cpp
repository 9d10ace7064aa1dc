// Item ids: the index after the last "_", the page before it, "Default", and
// that no text whatever can make either answer go wrong.
#include "shop/item_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "tests/shop/shop_fixture.h"

using shop::ShopManager;

namespace {

const std::vector<std::string> kPages{"Arms", "Shirts", "Accessories", "Boss rewards"};

TEST(ShopItemIds, IndexAndPageOfEachForm) {
  struct Case {
    const char* id;
    int index;
    int page;  // with page 2 on show
  } cases[] = {
      {"Arms_0", 0, 0},
      {"Shirts_16", 16, 1},
      {"Accessories_19", 19, 2},
      {"Boss rewards_3", 3, 3},
      {"Default", -1, 2},  // the page on show
      {"Arms_007", 7, 0},  // leading zeros read as the number
      {"Arms_", -1, 0},    // a page without a number
      {"Arms_x", -1, 0},
      {"Arms_-1", -1, 0},
      {"Arms_+1", -1, 0},
      {"Arms_ 1", -1, 0},
      {"Arms_99999999999", -1, 0},  // does not fit an int
      {"Arms_2147483647", 2147483647, 0},
      {"Hats_2", 2, -1},  // no such page
      {"_5", 5, -1},
      {"Arms", -1, -1},     // no underscore: no page, no index
      {"Arms_1_2", 2, -1},  // the last underscore splits: page "Arms_1"
      {"", -1, -1},
      {"default", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shop::itemIndex(c.id), c.index) << c.id;
    EXPECT_EQ(shop::itemShopId(c.id, kPages, 2), c.page) << c.id;
  }
}

TEST(ShopItemIds, DefaultNeedsAPageOnShow) {
  EXPECT_EQ(shop::itemShopId("Default", kPages, 0), 0);
  EXPECT_EQ(shop::itemShopId("Default", kPages, -1), -1);
  EXPECT_EQ(shop::itemShopId("Default", kPages, 4), -1);
  EXPECT_EQ(shop::itemShopId("Default", {}, 0), -1);
  // Two pages of one subtitle: the first one owns the ids.
  EXPECT_EQ(shop::itemShopId("Default", {"Arms", "Arms"}, 1), 0);
}

TEST(ShopItemIds, AnyTextGivesAnAnswerInRange) {
  eng::Random random(7);
  const std::string alphabet = "Arms_0123456789 -+\x01\xff";
  for (int n = 0; n < 5000; ++n) {
    std::string id;
    const int length = random.range(0, 24);
    for (int k = 0; k < length; ++k)
      id += alphabet[static_cast<std::size_t>(random.range(0, static_cast<int>(alphabet.size())))];
    const int index = shop::itemIndex(id);
    const int page = shop::itemShopId(id, kPages, random.range(-2, 6));
    EXPECT_GE(index, -1) << id;
    EXPECT_GE(page, -1) << id;
    EXPECT_LT(page, static_cast<int>(kPages.size())) << id;
    if (index >= 0) {
      EXPECT_EQ(id.substr(id.rfind('_') + 1).find_first_not_of("0123456789"), std::string::npos) << id;
    }
  }
}

TEST(ShopItemIds, TheManagerAnswersForItsPages) {
  test::ShopGame game;
  ShopManager& shop = game.shop();
  EXPECT_EQ(ShopManager::GetItemIndex("Arms_4"), 4);
  EXPECT_EQ(ShopManager::GetItemIndex("Default"), -1);
  EXPECT_EQ(shop.GetItemShopId("Boss rewards_0"), 3);
  EXPECT_EQ(shop.GetItemShopId("Default"), 0) << "the first page is on show";
  EXPECT_EQ(shop.GetItemShopId("Nowhere_1"), -1);
}

}  // namespace
