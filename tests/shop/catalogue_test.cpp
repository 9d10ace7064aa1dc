// The shop's catalogue as a designer leaves it: enough items per page, every
// model distinct and built with the parts the hand needs, sane offers, and
// fixed https follow addresses.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "content/shop_catalogue.h"
#include "content/shop_models.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "shop/item_ids.h"
#include "shop/shop_manager.h"

using core::kindIndex;

namespace {

using namespace content;

// A template, because arms, shirts and accessories have different look types but the same kind of
// offer. The rarity is used as an index into the four banners, so it has to stay between 0 and 3.
// A price of 0 is refused too.
template <class Look>
void expectSaneOffers(const std::vector<CatalogueEntry<Look>>& entries, const char* page) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_GE(entries[i].offer.rarity, 0) << page << " " << i;
    EXPECT_LE(entries[i].offer.rarity, 3) << page << " " << i;
    EXPECT_GT(entries[i].offer.price, 0) << page << " " << i;
    EXPECT_FALSE(entries[i].look.name.empty()) << page << " " << i;
  }
}

int renderers(const eng::Object& o) {
  std::vector<eng::MeshRenderer*> out;
  o.getComponentsInChildren<eng::MeshRenderer>(out, true);
  return static_cast<int>(out.size());
}

TEST(ShopCatalogue, EachPageHasItsItemsAndEachItemItsOwnModel) {
  EXPECT_GE(shopArms().size(), 20u);
  // The follow item is an index, so the page must be longer than it: index 16 needs at least 17
  // entries.
  EXPECT_GT(shopShirts().size(), static_cast<std::size_t>(shop::ShopManager::kFollowItem));
  EXPECT_GT(shopAccessories().size(), static_cast<std::size_t>(shop::ShopManager::kFollowItem));
  // The upper limit holds for the three pages alike, so an item added to a page has to fit under
  // kMaxItemsPerPage.
  for (std::size_t n : {shopArms().size(), shopShirts().size(), shopAccessories().size()})
    EXPECT_LE(n, static_cast<std::size_t>(shop::kMaxItemsPerPage));
  expectSaneOffers(shopArms(), "Arms");
  expectSaneOffers(shopShirts(), "Shirts");
  expectSaneOffers(shopAccessories(), "Accessories");

  // Equal builds fall together in the set: if two of twenty arms had the same three parts, it
  // would hold 19. Arms may share one or two of the parts, but not all three.
  std::set<std::tuple<ForearmShape, HandShape, ArmDetail>> arms;
  for (const auto& e : shopArms()) arms.insert({e.look.forearm, e.look.hand, e.look.detail});
  EXPECT_EQ(arms.size(), shopArms().size()) << "no two arms share a build";
  // A shirt is told apart by its cut alone, so a new shirt needs a new cut and not just another
  // name. The same goes for the shape of an accessory below.
  std::set<ShirtCut> cuts;
  for (const auto& e : shopShirts()) cuts.insert(e.look.cut);
  EXPECT_EQ(cuts.size(), shopShirts().size()) << "no two shirts share a cut";
  std::set<TrinketShape> trinkets;
  for (const auto& e : shopAccessories()) trinkets.insert(e.look.shape);
  EXPECT_EQ(trinkets.size(), shopAccessories().size()) << "no two accessories share a shape";
}

// The subtitle is the first half of an item's id, as in "Arms_10" or "Boss rewards_1". Renaming a
// page would part saved items from it, and a new order would change what a page number opens.
TEST(ShopCatalogue, ThePagesAreTheOnesTheIdsName) {
  std::vector<std::string> subtitles;
  for (const auto& p : shopPages()) subtitles.push_back(p.subtitle());
  EXPECT_EQ(subtitles, (std::vector<std::string>{"Arms", "Shirts", "Accessories", "Boss rewards"}));
  EXPECT_EQ(rarityBanners().size(), 4u);
}

// All templates are built in one world. The paths checked here are those by which the outfit finds
// the parts of an arm, so renaming a child breaks the hand even if the model still looks right.
TEST(ShopCatalogue, ModelsCarryTheHandsPartsAndShowTwoRenderersOrMore) {
  eng::World w;
  for (const auto& e : shopArms()) {
    eng::Object& arm = buildArmTemplate(w, e.look);
    EXPECT_EQ(arm.name(), "Arm");
    eng::Object* cuttable = arm.findChild("ArmCuttable");
    // This ASSERT and the one on "Grab" stop the test before a missing child is used.
    ASSERT_NE(cuttable, nullptr) << e.look.name;
    EXPECT_EQ(cuttable->tag(), "Player");
    EXPECT_NE(cuttable->getComponent<eng::BoxCollider>(), nullptr);
    EXPECT_NE(cuttable->getComponent<eng::Rigidbody>(), nullptr);
    EXPECT_NE(cuttable->findChild("Idle"), nullptr) << e.look.name;
    ASSERT_NE(cuttable->findChild("Grab"), nullptr) << e.look.name;
    EXPECT_FALSE(cuttable->findChild("Grab")->activeSelf()) << "the fist shows only while grabbing";
    EXPECT_NE(arm.findChild("ArmFixed/Blood"), nullptr) << e.look.name;
    EXPECT_GE(renderers(arm), 2) << e.look.name;
  }
  for (const auto& e : shopShirts()) {
    eng::Object& shirt = buildShirtTemplate(w, e.look);
    EXPECT_EQ(shirt.name(), "Shirt");
    EXPECT_GE(renderers(shirt), 2) << e.look.name;
  }
  for (const auto& e : shopAccessories()) {
    eng::Object& accessory = buildAccessoryTemplate(w, e.look);
    EXPECT_EQ(accessory.name(), "Accessory");
    // An accessory needs a body of its own at its root, while an arm carries its body on the part
    // that can be cut.
    EXPECT_NE(accessory.getComponent<eng::Rigidbody>(), nullptr) << e.look.name;
    EXPECT_GE(renderers(accessory), 2) << e.look.name;
  }
  // The default skin is a whole outfit, so the shirt, the arm with its parts and the accessory
  // must all be found beneath it.
  const DefaultTemplates defaults = buildDefaultTemplates(w, defaultLook());
  for (const char* piece : {"Shirt", "Arm/ArmCuttable/Idle", "Arm/ArmFixed/Blood", "Accessory"})
    EXPECT_NE(defaults[kindIndex(core::ItemType::Skin)]->findChild(piece), nullptr) << piece;
  for (const core::ItemKind& kind : core::kItemKinds) {
    ASSERT_NE(defaults[kindIndex(kind.type)], nullptr) << kind.name;
    // Worn pieces are looked up by name, as in "Skin/Arm", so a default piece under another name
    // would not be found.
    EXPECT_EQ(defaults[kindIndex(kind.type)]->name(), kind.name) << "a default piece is named as its kind";
  }
}

TEST(ShopCatalogue, FollowAddressesAreFixedHttpsLinks) {
  for (const SocialNetwork* n : {&socialNetworkA(), &socialNetworkB()}) {
    EXPECT_EQ(n->address.rfind("https://", 0), 0u) << n->displayName;
    EXPECT_FALSE(n->displayName.empty());
    // The set holds the space, both quotes, the backslash and the backtick. npos means that none
    // of them occurs.
    EXPECT_EQ(n->address.find_first_of(" \"'\\`"), std::string::npos)
        << "nothing that could split an argument";
  }
  // Two equal addresses would let both follow items open the same page.
  EXPECT_NE(socialNetworkA().address, socialNetworkB().address);
}

}  // namespace
