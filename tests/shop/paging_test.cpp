// Turning the shop's pages: the slide of the strip, what is ignored while it
// moves, the arrows at the ends, swipes, and what changes with the page.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "shop/shop_tuning.h"
#include "tests/shop/shop_fixture.h"

using shop::ShopManager;

namespace {

using test::ShopGame;
using Type = shop::ShopItem::Type;

TEST(ShopPaging, TheStripSlidesOnePageAndIgnoresTapsWhileItMoves) {
  ShopGame game;
  game.setMoney(0);
  game.open();
  ShopManager& shop = game.shop();
  shop::ShopBase& arms = game.page(0);
  shop::ShopBase& shirts = game.page(1);
  game.app().click("NextShopButton");
  // The current page and the subtitle change at the start of the slide, while isShopMoving stays
  // above 0 until the strip rests.
  EXPECT_GT(shop.isShopMoving, 0);
  EXPECT_EQ(shop.currentShop.get(), &shirts);
  EXPECT_EQ(shop.subtitleText->text, "Shirts");

  // While the strip moves, tile taps and page turns do nothing.
  shop.OnItemClicked(3);
  // The worn shirt is "Default", which has no index, so nothing is preselected on this page. A tap
  // that got through would have made this 3.
  EXPECT_EQ(shirts.selectedItem, -1);
  EXPECT_EQ(game.stored(Type::Shirt), "Default");
  shop.OnNextShopClicked();
  shop.OnPrevShopClicked();
  EXPECT_EQ(shop.currentShop.get(), &shirts);

  int frames = 0;
  // The limit of 60 frames turns a strip that never comes to rest into a failed check instead of
  // an endless loop.
  while (shop.isShopMoving > 0 && frames < 60) {
    game.frames(1);
    ++frames;
  }
  EXPECT_EQ(shop.isShopMoving, 0);
  EXPECT_GE(frames, 7);
  EXPECT_LE(frames, 11) << "a slide takes about eight frames";
  // At rest the page on show lies exactly at the start position and its neighbours one step to
  // either side, so a slide must leave no remainder that could add up over many turns.
  EXPECT_EQ(shirts.object().localPosition(), shop.shopStartPos);
  EXPECT_EQ(arms.object().localPosition(), shop.shopStartPos - shop::tuning::kPageStep);
  EXPECT_EQ(game.page(2).object().localPosition(), shop.shopStartPos + shop::tuning::kPageStep);

  // At rest, taps work again, on the new page.
  game.tapTile(3);
  EXPECT_EQ(shirts.selectedItem, 3);
  for (int b = 0; b < 4; ++b)
    EXPECT_EQ(game.button(shop.shopBullets[static_cast<std::size_t>(b)])->interactable(), b == 1) << b;
}

TEST(ShopPaging, TheEndsHideTheirArrowAndGoNoFurther) {
  ShopGame game;
  game.open();
  ShopManager& shop = game.shop();
  EXPECT_FALSE(shop.prevBtn->activeSelf());
  EXPECT_TRUE(shop.nextBtn->activeSelf());
  shop.OnPrevShopClicked();
  // Still 0 right after the call: the turn was refused, not started and then undone.
  EXPECT_EQ(shop.isShopMoving, 0);
  EXPECT_EQ(shop.currentShop.get(), &game.page(0));

  game.turnTo(3);
  EXPECT_TRUE(shop.prevBtn->activeSelf());
  EXPECT_FALSE(shop.nextBtn->activeSelf());
  // The place is noted once the strip rests, so that even a small shift by the refused turn would
  // show.
  const eng::Vec3 at = game.current().object().localPosition();
  shop.OnNextShopClicked();
  EXPECT_EQ(shop.isShopMoving, 0);
  EXPECT_EQ(shop.currentShop.get(), &game.page(3));
  EXPECT_EQ(game.current().object().localPosition(), at);
  EXPECT_EQ(shop.subtitleText->text, "Boss rewards");
}

// A finger moving across the screen, pressed in one frame and lifted in the next.
void swipe(ShopGame& game, float fromX, float toX) {
  // The press and the lift fall into separate frames, as with a real finger, and y stays the same,
  // so the distance is the difference in x alone.
  auto& input = game.world().module<eng::Input>();
  input.pointerDown(fromX, 1200);
  game.frames(1);
  input.pointerUp(toX, 1200);
  game.frames(1);
}

TEST(ShopPaging, ASwipeOfAHundredPixelsTurnsThePageAndShorterOnesDoNothing) {
  ShopGame game;
  game.open();
  ShopManager& shop = game.shop();
  // 700 - 601 is 99, one short of the limit; the next swipe covers exactly 100, which already
  // counts. A finger moving left leads to the next page.
  swipe(game, 700, 601);  // 99 pixels to the left
  EXPECT_EQ(shop.isShopMoving, 0);
  EXPECT_EQ(shop.currentShop.get(), &game.page(0));
  swipe(game, 700, 600);  // 100: the next page
  EXPECT_EQ(shop.currentShop.get(), &game.page(1));
  // A turn is ignored while the strip moves, so without this wait the following swipes would do
  // nothing whatever their length.
  game.settle();
  swipe(game, 300, 399);  // 99 to the right
  EXPECT_EQ(shop.currentShop.get(), &game.page(1));
  swipe(game, 300, 400);  // 100 to the right: back
  EXPECT_EQ(shop.currentShop.get(), &game.page(0));
  game.settle();
  // 400 pixels are far over the limit, so it is the end of the strip that stops this swipe, not
  // its length.
  swipe(game, 300, 700);  // the first page has no page before it
  EXPECT_EQ(shop.isShopMoving, 0);
  EXPECT_EQ(shop.currentShop.get(), &game.page(0));
}

TEST(ShopPaging, TurningThePageDropsALockedPreviewAndPreselectsTheNewPagesChoice) {
  ShopGame game({{"Shirts_4", 1}}, {{"currentShirt", "Shirts_4"}});
  game.setMoney(0);
  game.open();
  // Arm 15 is not owned, so the tap just previews it and the buy button appears.
  game.tapTile(15);
  ASSERT_TRUE(game.shop().buyBtn->activeSelf());
  game.app().click("NextShopButton");
  EXPECT_EQ(game.stored(Type::Arm), "Default") << "the preview is taken off";
  EXPECT_FALSE(game.shop().buyBtn->activeSelf());
  EXPECT_FALSE(ShopGame::selected(game.page(0), 15));
  // The number in the stored "Shirts_4" gives the tile to select.
  EXPECT_EQ(game.current().selectedItem, 4) << "the worn shirt is selected on its page";
  EXPECT_TRUE(ShopGame::selected(game.current(), 4));
  game.settle();
  // The stored choice changes at once, but the look is checked after the frames in settle(), when
  // the previewed arm has made way for the default one.
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Arm), "Default"));
}

TEST(ShopPaging, TileButtonsCallTheirTileOnlyWhereThePageHasOne) {
  ShopGame game;
  game.open();
  ShopManager& shop = game.shop();
  // The pages share these 20 buttons, so their click handlers have to be set anew when the page
  // changes.
  ASSERT_EQ(shop.buttons.size(), 20u);
  game.turnTo(3);
  const int bosses = game.current().itemCount();
  for (int i = 0; i < 20; ++i) {
    auto* b = game.button(shop.buttons[static_cast<std::size_t>(i)]);
    EXPECT_EQ(b->clickHandlerCount(), i < bosses ? 1u : 0u) << i;
  }
  // Back on the first page each button must have exactly one handler. More would mean that those
  // of earlier visits had piled up, and one tap would then act several times.
  game.turnTo(0);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(game.button(shop.buttons[static_cast<std::size_t>(i)])->clickHandlerCount(), 1u);
}

}  // namespace
