// Unlocking in the shop: buying with enough and with too little money, the
// random unlock and its price, and following a social network for free.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/shop_catalogue.h"
#include "engine/animation/animator.h"
#include "engine/platform_hooks/url_opener.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/shop/shop_fixture.h"
#include "ui/toast.h"

namespace {

using test::ShopGame;
using Type = shop::ShopItem::Type;

// Long enough for the ten flashes of the random draw and its purchase.
constexpr int kRandomFrames = 120;

// Both helpers read the label at the moment of the call, so a test can compare the text before and
// after a tap or a change of money.
std::string buyLine(ShopGame& game) { return game.shop().buyText->text; }
std::string priceLine(ShopGame& game) { return game.shop().priceText->text; }

// The three cases sit on both sides of the price: exactly enough leaves 0, one short leaves the
// money as it was, and three times the price leaves twice the price. A new game per case keeps one
// purchase from reaching the next case.
TEST(ShopBuying, ALockedItemOffersItsPriceAndIsBoughtWithEnoughMoneyOnly) {
  const int item = 10;
  // The price comes from the catalogue, so a new price needs no change here. The index 10 and the
  // key "Arms_10" below name the same item and must be changed together.
  const int price = content::shopArms()[item].offer.price;
  struct Case {
    int money;
    bool buys;
  } cases[] = {{price, true}, {price - 1, false}, {price * 3, true}};
  for (const Case& c : cases) {
    ShopGame game;
    game.setMoney(c.money);
    game.open();
    game.tapTile(item);
    ASSERT_TRUE(game.shop().buyBtn->activeSelf());
    EXPECT_EQ(priceLine(game), core::formatMoney(price));
    EXPECT_EQ(buyLine(game), c.buys ? "unlock now" : "unlock for");
    auto* buy = game.button(game.shop().buyBtn);
    EXPECT_EQ(buy->interactable(), c.buys);
    // The animator follows the same condition as the button, so a button that cannot be pressed
    // does not move either.
    EXPECT_EQ(game.shop().buyBtn->getComponent<eng::Animator>()->enabled(), c.buys);
    EXPECT_EQ(game.shop().buyBtn->getComponent<eng::ui::RectTransform>()->sizeDelta, (eng::Vec2{140, 70}));

    // A press on the disabled button does nothing; a call with too little money changes nothing either.
    game.shop().OnBuyClicked(false);
    EXPECT_EQ(game.owned("Arms_10"), c.buys);
    EXPECT_EQ(game.money(), c.buys ? c.money - price : c.money);
    // The ASSERT ends the test before the next line goes through a null toast.
    ASSERT_TRUE(game.shop().toast);
    EXPECT_EQ(game.shop().toast->showing(), c.buys) << "a purchase is announced";
    if (!c.buys) {
      // The tap put the item on show, but a preview that was not paid for must leave the stored
      // choice at the default.
      EXPECT_EQ(game.stored(Type::Arm), "Default");
      continue;
    }
    EXPECT_EQ(game.stored(Type::Arm), "Arms_10") << "the new item is worn and stored";
    EXPECT_FALSE(game.shop().buyBtn->activeSelf());
    EXPECT_TRUE(ShopGame::selected(game.current(), item));
    // The stored id, the button and the selection are checked with no frame in between. The model
    // on the hand is looked at only after two more frames.
    game.frames(2);
    EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Arm), content::shopArms()[item].look.name));
    const auto tile = ShopGame::materials(game.current().GetInstance(item));
    // "Locked" is the material name a locked preview carries, so a count of 0 means no part of the
    // tile kept the locked look.
    EXPECT_EQ(std::count(tile.begin(), tile.end(), "Locked"), 0) << "the tile shows the item's own look";
    // Buying it again is not possible: it is owned.
    const int left = game.money();
    // The call goes past the hidden button straight to the handler, so the handler itself has to
    // refuse an item that is already owned.
    game.shop().OnBuyClicked(false);
    EXPECT_EQ(game.money(), left);
  }
}

// The money rises while the item stays selected and no tile is tapped again. The button and its
// text must therefore react to the change of money itself, not just to a tap. Paying the exact
// price then leaves 0.
TEST(ShopBuying, MoneyArrivingWhileAnItemIsOnShowMakesItBuyable) {
  const int price = content::shopArms()[12].offer.price;
  ShopGame game;
  game.setMoney(price - 1000);
  game.open();
  game.tapTile(12);
  ASSERT_FALSE(game.button(game.shop().buyBtn)->interactable());
  game.setMoney(price);
  EXPECT_TRUE(game.button(game.shop().buyBtn)->interactable());
  EXPECT_EQ(buyLine(game), "unlock now");
  game.tapBuy();
  EXPECT_TRUE(game.owned("Arms_12"));
  EXPECT_EQ(game.money(), 0);
}

// 199999 is one short of the price and 200000 is exactly enough, so a comparison that is off by
// one fails in one of the two runs.
TEST(ShopBuying, TheRandomUnlockCostsTwoHundredThousandAndNeedsThem) {
  for (int money : {199999, 200000}) {
    ShopGame game;
    game.setMoney(money);
    game.open();
    auto* random = game.button(game.shop().getRandomBtn);
    EXPECT_TRUE(game.shop().getRandomBtn->activeSelf()) << "arms are left to unlock";
    EXPECT_EQ(random->interactable(), money == 200000);
    EXPECT_EQ(game.shop().getRandomBtn->getComponent<eng::Animator>()->enabled(), money == 200000);
    const std::vector<int> lockedBefore = game.shop().GetLockedItems();
    // The handler is called directly, even when the button is disabled, so the case with too
    // little money tests the check inside the draw. The full wait afterwards gives a wrong
    // purchase time to show.
    game.shop().OnRandomClicked();
    game.frames(kRandomFrames);
    const std::vector<int> lockedAfter = game.shop().GetLockedItems();
    if (money < 200000) {
      EXPECT_EQ(lockedAfter, lockedBefore) << "nothing is bought";
      EXPECT_EQ(game.money(), money);
      continue;
    }
    // Adding one to the smaller list avoids subtracting unsigned sizes, which would wrap around if
    // the list had been empty.
    ASSERT_EQ(lockedAfter.size() + 1, lockedBefore.size());
    EXPECT_EQ(game.money(), 0);
    // The draw is random, so the prize is found as the id missing from the second list: {4, 5, 6}
    // before and {4, 6} after give 5. If none is missing, -1 stays and the checks below fail.
    int won = -1;
    for (int id : lockedBefore)
      if (std::find(lockedAfter.begin(), lockedAfter.end(), id) == lockedAfter.end()) won = id;
    EXPECT_EQ(game.stored(Type::Arm), "Arms_" + std::to_string(won)) << "the prize is worn";
    EXPECT_EQ(game.current().selectedItem, won);
    EXPECT_TRUE(ShopGame::selected(game.current(), won));
    EXPECT_FALSE(game.button(game.shop().getRandomBtn)->interactable()) << "no money left for another";
  }
}

// The money covers twenty draws, 4000000, and nineteen are made for 3800000. The 200000 left over
// would pay for one more, so the button can vanish at the end only for want of items, not of
// money.
TEST(ShopBuying, TheRandomDrawNeverLandsOnAFollowItem) {
  for (int page : {1, 2}) {
    const std::string subtitle = page == 1 ? "Shirts" : "Accessories";
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
      ShopGame game({}, {}, seed);
      game.setMoney(200000 * 20);
      game.open();
      // The draw works on the page that is open, so the page is turned before the first one.
      game.turnTo(page);
      // Draw until only the follow item is left locked.
      for (int draws = 0; draws < 19; ++draws) {
        ASSERT_TRUE(game.shop().getRandomBtn->activeSelf()) << subtitle << " draw " << draws;
        game.shop().OnRandomClicked();
        game.frames(kRandomFrames);
        // The check runs after each draw, so a failure names the seed and the draw that first
        // reached the follow item.
        EXPECT_FALSE(game.owned(subtitle + "_16")) << subtitle << " seed " << seed << " draw " << draws;
      }
      // Nineteen draws leave nineteen items owned, so no draw was spent on an item already won.
      for (int i = 0; i < 20; ++i) EXPECT_EQ(game.owned(subtitle + "_" + std::to_string(i)), i != 16) << i;
      // The list is empty although item 16 is still not owned: it holds what the draw may pick,
      // and the follow item is not part of that.
      EXPECT_TRUE(game.shop().GetLockedItems().empty());
      EXPECT_FALSE(game.shop().getRandomBtn->activeSelf()) << "only following unlocks the rest";
      EXPECT_EQ(game.money(), 200000);
    }
  }
}

// With every arm but 9 owned, the draw has one possible result and needs no chosen seed. The tile
// is already selected, and a second tap on a selected tile would put the default on, so the draw
// must not end like such a tap.
TEST(ShopBuying, ARandomDrawOfTheSelectedTileBuysItAndKeepsItSelected) {
  std::map<std::string, int> owned;
  for (int i = 0; i < 20; ++i)
    if (i != 9) owned["Arms_" + std::to_string(i)] = 1;
  ShopGame game(owned);
  game.setMoney(200000);
  game.open();
  game.tapTile(9);
  ASSERT_EQ(game.current().selectedItem, 9);
  game.shop().OnRandomClicked();
  game.frames(kRandomFrames);
  EXPECT_TRUE(game.owned("Arms_9"));
  EXPECT_EQ(game.money(), 0);
  EXPECT_EQ(game.current().selectedItem, 9);
  EXPECT_TRUE(ShopGame::selected(game.current(), 9));
  EXPECT_EQ(game.stored(Type::Arm), "Arms_9");
}

// Twenty of the 120 frames pass before the page turns, so the draw is still running at that point.
// The full wait afterwards shows that it does not finish later, on the old page or on the new one.
TEST(ShopBuying, ATurnedPageCallsTheRandomDrawOffUnpaid) {
  ShopGame game;
  game.setMoney(200000);
  game.open();
  game.shop().OnRandomClicked();
  game.frames(20);
  game.app().click("NextShopButton");
  game.frames(kRandomFrames);
  EXPECT_EQ(game.money(), 200000);
  // The loop starts at 4 because a new game already owns some of the first arms. The shirts have
  // no such start, so all twenty are checked.
  for (int i = 4; i < 20; ++i) EXPECT_FALSE(game.owned("Arms_" + std::to_string(i))) << i;
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(game.owned("Shirts_" + std::to_string(i))) << i;
}

// The buy button has two roles. The test goes from the follow item to a priced item and back, so
// text, colour and action left over from the earlier role would show.
TEST(ShopBuying, FollowingUnlocksTheFollowItemForFreeAndTheBuyButtonTurnsBack) {
  struct Case {
    int page;
    const content::SocialNetwork& network;
    const char* key;
  } cases[] = {{1, content::socialNetworkA(), "isFollowFB"}, {2, content::socialNetworkB(), "isFollowInsta"}};
  for (const Case& c : cases) {
    ShopGame game;
    game.setMoney(1000000);
    game.open();
    game.turnTo(c.page);
    // The id is built from the open page, so it is read after the turn and kept for the later
    // checks.
    const std::string follow = game.current().itemId(16);
    EXPECT_TRUE(game.shop().followImage->activeInHierarchy()) << "the label shows over the follow item";
    EXPECT_EQ(game.shop().followImage->findChild("Caption")->getComponent<eng::ui::Text>()->text,
              c.network.label.caption);
    game.tapTile(16);
    ASSERT_TRUE(game.shop().buyBtn->activeSelf());
    EXPECT_EQ(buyLine(game), "Follow Zentrope on");
    EXPECT_EQ(priceLine(game), c.network.displayName);
    EXPECT_EQ(game.shop().buyBtn->getComponent<eng::ui::RectTransform>()->sizeDelta, (eng::Vec2{200, 70}));
    EXPECT_EQ(game.shop().buyBtn->getComponent<eng::ui::Image>()->color, c.network.background);
    EXPECT_EQ(game.shop().priceText->color, c.network.text);
    EXPECT_TRUE(game.button(game.shop().buyBtn)->interactable());

    // After a buyable item, the button buys that item only.
    game.tapTile(5);
    EXPECT_EQ(buyLine(game), "unlock now");
    EXPECT_EQ(priceLine(game), core::formatMoney(game.current().items[5].price));
    EXPECT_NE(game.shop().buyBtn->getComponent<eng::ui::Image>()->color, c.network.background);
    game.tapBuy();
    EXPECT_TRUE(game.owned(game.current().itemId(5)));
    EXPECT_FALSE(game.owned(follow));
    auto& urls = game.world().module<eng::UrlOpener>();
    EXPECT_TRUE(urls.opened().empty()) << "buying opens no link";

    // On the follow item the button only follows: a link opens, nothing is paid.
    game.tapTile(16);
    // The balance is read after item 5 was paid for, so the comparison below covers the follow
    // alone.
    const int money = game.money();
    game.tapBuy();
    ASSERT_EQ(urls.opened().size(), 1u);
    EXPECT_EQ(urls.opened().front(), c.network.address);
    // A search backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(urls.opened().front().rfind("https://", 0), 0u);
    EXPECT_FALSE(game.owned(follow)) << "the unlock waits a moment";
    game.frames(10);
    EXPECT_TRUE(game.owned(follow));
    EXPECT_EQ(game.prefs().getInt(c.key), 1);
    EXPECT_EQ(game.money(), money);
    EXPECT_EQ(game.stored(game.current().items[16].type), follow) << "the reward is worn";
    EXPECT_FALSE(game.shop().followImage->activeInHierarchy());
    EXPECT_FALSE(game.shop().buyBtn->activeSelf());
  }
}

// Shirts_16 is owned from the start, so the shirts page has a follow item but nothing left to
// follow. The accessories still have theirs locked, which shows that the label can return after a
// page without it.
TEST(ShopBuying, PagesWithoutAFollowItemShowNoFollowLabel) {
  ShopGame game({{"Shirts_16", 1}});
  game.open();
  EXPECT_FALSE(game.shop().followImage->activeInHierarchy()) << "arms";
  game.turnTo(1);
  EXPECT_FALSE(game.shop().followImage->activeInHierarchy()) << "followed already";
  game.turnTo(2);
  EXPECT_TRUE(game.shop().followImage->activeInHierarchy());
  game.turnTo(3);
  EXPECT_FALSE(game.shop().followImage->activeInHierarchy()) << "boss skins";
}

}  // namespace
