// Trying items on in the shop: taps on tiles, the selection with its rarity
// frame and banner, locked previews, the default piece, full skins and pieces,
// and the choices already stored when the shop opens.
#include <gtest/gtest.h>

#include "content/bosses.h"
#include "content/shop_catalogue.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "run/arm_outfit.h"
#include "tests/shop/shop_fixture.h"

namespace {

using test::ShopGame;
using Type = shop::ShopItem::Type;

// A new game already owns this arm, so one tap is enough to wear it. The test follows that tap
// through the stored id, the selection, the model on the hand and the references held by the
// outfit.
TEST(ShopEquip, TappingAnOwnedArmWearsAndStoresIt) {
  ShopGame game;
  game.open();
  EXPECT_EQ(game.shop().currentShop->subtitleStr, "Arms");
  // The reference turns false once its object is destroyed, which a plain pointer could not tell.
  const run::ObjectRef before = game.worn(Type::Arm);
  // The position is copied before the tap, because the old arm no longer exists when the new one
  // is compared with it.
  const eng::Vec3 place = before->localPosition();
  game.tapTile(2);
  EXPECT_EQ(game.stored(Type::Arm), "Arms_2");
  EXPECT_EQ(game.current().selectedItem, 2);
  EXPECT_TRUE(ShopGame::selected(game.current(), 2));
  // The label counts from one while the tiles count from zero, so tile 2 reads "3/20".
  EXPECT_EQ(game.text("ItemNumber")->text, "3/20");
  game.frames(2);
  eng::Object* arm = game.worn(Type::Arm);
  ASSERT_NE(arm, nullptr);
  EXPECT_FALSE(before) << "the old arm is gone";
  EXPECT_TRUE(ShopGame::looksLike(arm, content::shopArms()[2].look.name));
  EXPECT_EQ(arm->localPosition(), place) << "a new arm takes the old one's place";
  EXPECT_FALSE(game.shop().buyBtn->activeSelf()) << "an owned item needs no buy button";
  // The controller's references follow the new arm.
  EXPECT_EQ(game.gc().outfit()->cutArm(), arm->findChild("ArmCuttable"));
  EXPECT_EQ(game.gc().outfit()->handIdle(), arm->findChild("ArmCuttable/Idle"));
  EXPECT_EQ(game.gc().outfit()->staticArmPart(), arm->findChild("ArmFixed"));
  // The blood is held as a component, not as an object, so it is checked for null first and then
  // compared through its object.
  ASSERT_TRUE(game.gc().outfit()->blood());
  EXPECT_EQ(&game.gc().outfit()->blood()->object(), arm->findChild("ArmFixed/Blood"));
}

// A tap on a selected tile works as a switch: the first one wears Arms_1, the second goes back to
// "Default" and sets the selection to -1, which stands for no tile.
TEST(ShopEquip, TappingTheSelectedTileAgainPutsTheDefaultOn) {
  ShopGame game;
  game.open();
  game.tapTile(1);
  game.frames(2);
  ASSERT_EQ(game.stored(Type::Arm), "Arms_1");
  game.tapTile(1);
  EXPECT_EQ(game.stored(Type::Arm), "Default");
  EXPECT_EQ(game.current().selectedItem, -1);
  EXPECT_FALSE(ShopGame::selected(game.current(), 1));
  EXPECT_FALSE(game.shop().banner->activeSelf()) << "no selection, no banner";
  game.frames(2);
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Arm), "Default"));
}

// The taps follow one another in a single game, so each must replace the banner and frame of the
// one before. Tile 19 comes last and is the one the closing loop expects to be selected.
TEST(ShopEquip, SelectionFrameAndBannerShowTheRarity) {
  const auto& arms = content::shopArms();
  ShopGame game;
  game.open();
  for (int i : {1, 7, 12, 19}) {
    game.tapTile(i);
    const int rarity = arms[static_cast<std::size_t>(i)].offer.rarity;
    EXPECT_TRUE(game.shop().banner->activeSelf());
    EXPECT_EQ(game.shop().banner->findChild("Caption")->getComponent<eng::ui::Text>()->text,
              content::rarityBanners()[static_cast<std::size_t>(rarity)].caption)
        << i;
    // The frame is the third child of a tile, and its own first child carries the colour. A new
    // child placed before either of them would make these indices point elsewhere.
    const auto frame =
        ShopGame::materials(game.current().itemInstances[static_cast<std::size_t>(i)]->child(2));
    eng::Object* ring = game.current().itemInstances[static_cast<std::size_t>(i)]->child(2)->child(0);
    const eng::Color color = ring->getComponent<eng::MeshRenderer>()->sharedMaterial()->color;
    // The place in this array is the rarity, so an item of rarity 2 must have the ring {0, 1, 1,
    // 1}. The order has to match that of the banners.
    const eng::Color expected[] = {{0.98f, 0.9f, 0.6f, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
    EXPECT_EQ(color, expected[rarity]) << i;
    EXPECT_FALSE(frame.empty());
  }
  // Only the last tapped tile is selected.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ShopGame::selected(game.current(), i), i == 19) << i;
}

TEST(ShopEquip, ALockedItemIsPreviewedInTheLockedLookAndNotStored) {
  ShopGame game;
  game.setMoney(0);
  game.open();
  game.tapTile(11);
  EXPECT_EQ(game.stored(Type::Arm), "Default");
  EXPECT_TRUE(game.shop().buyBtn->activeSelf());
  game.frames(2);
  const auto names = ShopGame::materials(game.worn(Type::Arm));
  ASSERT_FALSE(names.empty());
  // All materials are compared, so a single part of the arm that kept its own look fails the test.
  for (auto& n : names) EXPECT_EQ(n, "Locked");

  // Leaving the shop drops the preview: the default is worn and stored, the tile deselected.
  game.app().click("ShopUI/BackButton");
  game.frames(2);
  EXPECT_EQ(game.stored(Type::Arm), "Default");
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Arm), "Default"));
  EXPECT_EQ(game.current().selectedItem, -1);
  EXPECT_FALSE(ShopGame::selected(game.current(), 11));
  EXPECT_FALSE(game.shop().buyBtn->activeSelf());
}

// The old accessory is first moved to {0, 0.4, 0.9}, so keeping its place would show. An arm takes
// over the place of the one before it, but an accessory must come back to {0, 0, 0.5} from its
// template.
TEST(ShopEquip, AnAccessoryTakesItsOwnPlaceAndTheControllerFollowsIt) {
  ShopGame game({{"Accessories_3", 1}});
  game.open();
  game.turnTo(2);
  game.worn(Type::Accessory)->setLocalPosition({0, 0.4f, 0.9f});  // moved on the hand
  game.tapTile(3);
  game.frames(2);
  eng::Object* accessory = game.worn(Type::Accessory);
  EXPECT_TRUE(ShopGame::looksLike(accessory, content::shopAccessories()[3].look.name));
  EXPECT_EQ(accessory->localPosition(), (eng::Vec3{0, 0, 0.5f})) << "the template's own place";
  EXPECT_EQ(game.gc().outfit()->accessory(), accessory);
}

// A full skin and single pieces exclude each other. Wearing the skin sets the stored shirt, arm
// and accessory to "Default", and wearing a shirt sets the stored skin back and needs a default
// arm and accessory to fill the rest.
TEST(ShopEquip, ABossSkinReplacesTheWholeOutfitAndAShirtOverItRestoresDefaultPieces) {
  ShopGame game({{"Boss rewards_1", 1}, {"Shirts_2", 1}});
  game.open();
  game.turnTo(3);
  EXPECT_FALSE(game.shop().getRandomBtn->activeSelf()) << "no random unlock of skins";
  // This is kept as a reference so that the check below can tell a replaced outfit from one that
  // was only changed.
  const run::ObjectRef oldSkin = game.skin();
  game.tapTile(1);
  EXPECT_TRUE(game.shop().isWearingFullSkin);
  EXPECT_EQ(game.stored(Type::Skin), "Boss rewards_1");
  for (Type t : {Type::Shirt, Type::Arm, Type::Accessory}) EXPECT_EQ(game.stored(t), "Default");
  game.frames(2);
  eng::Object* outfit = game.skin();
  ASSERT_NE(outfit, nullptr);
  EXPECT_FALSE(oldSkin) << "the whole outfit was replaced";
  EXPECT_EQ(outfit->parent(), &game.gc().object());
  // The outfit must point into the new skin. References left on the old one would lead to
  // destroyed objects.
  EXPECT_EQ(game.gc().outfit()->skin(), outfit);
  EXPECT_EQ(game.gc().outfit()->cutArm(), outfit->findChild("Arm/ArmCuttable"));
  EXPECT_EQ(game.gc().outfit()->accessory(), outfit->findChild("Accessory")) << "the skin's own accessory";

  // A shirt over the full skin: default arm and accessory, everything stored as the default but the shirt.
  game.turnTo(1);
  game.tapTile(2);
  EXPECT_FALSE(game.shop().isWearingFullSkin);
  EXPECT_EQ(game.stored(Type::Skin), "Default");
  EXPECT_EQ(game.stored(Type::Shirt), "Shirts_2");
  EXPECT_EQ(game.stored(Type::Arm), "Default");
  EXPECT_EQ(game.stored(Type::Accessory), "Default");
  game.frames(3);
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Shirt), content::shopShirts()[2].look.name));
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Arm), "Default"));
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Accessory), "Default"));
  // The accessory came from the boss skin before, so the outfit has to move on to the default one,
  // although the tap was on a shirt.
  EXPECT_EQ(game.gc().outfit()->accessory(), game.worn(Type::Accessory));
}

// The money is five times the price of a skin, so the missing button comes from the page not being
// buyable and not from an empty purse.
TEST(ShopEquip, TheBossPagePreviewsLockedSkinsWithoutABuyButton) {
  ShopGame game;
  game.setMoney(50000000);
  game.open();
  game.turnTo(3);
  shop::ShopBase& boss = game.current();
  EXPECT_FALSE(boss.buyable);
  // The page has one skin per boss, so its length follows the boss list.
  EXPECT_EQ(boss.itemCount(), static_cast<int>(content::bossList().size()));
  for (const shop::ShopItem& item : boss.items) {
    EXPECT_EQ(item.price, 10000000);
    EXPECT_EQ(item.type, Type::Skin);
    EXPECT_TRUE(item.itemTemplate);
  }
  game.tapTile(4);
  EXPECT_FALSE(game.shop().buyBtn->activeSelf());
  EXPECT_EQ(game.stored(Type::Skin), "Default");
}

// The saved item is given both as owned and as the current arm. No tile is tapped, so selection
// and banner must come from the stored id alone. Tile 19 is the end of the page, where a search
// that stops one short would miss it.
TEST(ShopEquip, TheShopOpensOnTheStoredChoiceSelectedEvenTheLastTile) {
  for (int stored : {2, 19}) {
    const std::string id = "Arms_" + std::to_string(stored);
    ShopGame game({{id, 1}}, {{"currentArm", id}});
    game.open();
    shop::ShopBase& arms = game.current();
    EXPECT_EQ(arms.selectedItem, stored);
    EXPECT_TRUE(ShopGame::selected(arms, stored)) << id;
    const int rarity = content::shopArms()[static_cast<std::size_t>(stored)].offer.rarity;
    EXPECT_EQ(game.shop().banner->findChild("Caption")->getComponent<eng::ui::Text>()->text,
              content::rarityBanners()[static_cast<std::size_t>(rarity)].caption)
        << "the banner tells the selected item's rarity";
    // The other tiles are checked as well, since a second selected tile would not change
    // selectedItem.
    for (int i = 0; i < arms.itemCount(); ++i)
      EXPECT_EQ(ShopGame::selected(arms, i), i == stored) << id << " tile " << i;
  }
}

}  // namespace
