/*
 * Holds the shop's stock as constant tables, each behind a function that hands out a reference to
 * one shared static. buildShop walks the pages in order, and for each arm, shirt and accessory
 * page turns the rows of the matching table into items: the look becomes a model template, the
 * offer its rarity and price. A row's position is therefore its item's position on the page, so
 * reordering rows moves items and is not just tidying. The default look, the rarity banners and
 * the two networks are read once per shop build and passed on to the manager.
 */
#include "content/shop_catalogue.h"

using core::ItemType;

namespace content {

namespace {

using eng::Color;

// Colours the catalogue shares.
constexpr Color kFair{0.96f, 0.76f, 0.62f, 1};
// Components run red, green, blue, alpha from 0 to 1. The skin tones appear in several arms, as
// forearm, glove or both, so changing one recolours every row that names it; kFair also colours
// the default arm.
constexpr Color kTan{0.82f, 0.6f, 0.42f, 1};
constexpr Color kDeep{0.55f, 0.36f, 0.24f, 1};
constexpr Color kWhite{0.96f, 0.96f, 0.96f, 1};
constexpr Color kBlack{0.1f, 0.1f, 0.12f, 1};
constexpr Color kGold{0.98f, 0.78f, 0.2f, 1};
constexpr Color kSilver{0.8f, 0.82f, 0.88f, 1};
constexpr Color kRed{0.85f, 0.15f, 0.2f, 1};
constexpr Color kNavy{0.12f, 0.18f, 0.42f, 1};
constexpr Color kGreen{0.27f, 0.66f, 0.32f, 1};
constexpr Color kBrown{0.45f, 0.28f, 0.16f, 1};

// The two networks' brand colours, shared by their follow items and the follow button.
constexpr Color kSocialA{0.23f, 0.35f, 0.6f, 1};
constexpr Color kSocialB{0.84f, 0.16f, 0.46f, 1};

}  // namespace

// The order here is the strip order: buildShop appends one page per entry to the manager's list,
// and buildControls makes one dot per entry. kPageFrameColors in shop_content is a separate list
// in the same order, so a page that is added or moved needs its frame colour added or moved there
// too.
const std::vector<PageDesign>& shopPages() {
  // Built on the first call and kept until the program ends, so callers may hold the reference;
  // the same goes for the other tables.
  static const std::vector<PageDesign> pages{
      {ItemType::Arm, {"icon_arms", {0.96f, 0.76f, 0.62f, 1}, ""}},
      {ItemType::Shirt, {"icon_shirts", {0.25f, 0.55f, 0.95f, 1}, ""}},
      {ItemType::Accessory, {"icon_accessories", {0.98f, 0.77f, 0.2f, 1}, ""}},
      {ItemType::Skin, {"icon_boss", {0.62f, 0.3f, 0.95f, 1}, ""}},
  };
  return pages;
}

// The first four arms are owned from the first launch.
const std::vector<CatalogueEntry<ArmLook>>& shopArms() {
  using F = ForearmShape;
  using H = HandShape;
  using D = ArmDetail;
  // Each row is a look followed by {rarity, price}: "Mummy" has a white glove on a round forearm,
  // a white bandage, rarity 1 and a price of 6000. Rows that stop at the detail keep ArmLook's
  // white detail colour. In all three item tables the price bands of the rarities stay apart: 1000
  // to 3000 for 0, 6000 to 20000 for 1, 30000 to 60000 for 2 and 100000 to 300000 for 3.
  // buildControls makes kMaxItemsPerPage tile buttons, so a longer table would have rows without
  // one.
  static const std::vector<CatalogueEntry<ArmLook>> arms{
      {{"Bare Hand", kFair, kFair, F::Block, H::Open, D::None}, {0, 1000}},
      {{"Sun Kissed", kTan, kTan, F::Round, H::Open, D::None}, {0, 1000}},
      {{"Deep Tone", kDeep, kDeep, F::Block, H::Mitten, D::None}, {0, 1500}},
      {{"Work Glove", kFair, kBrown, F::Block, H::Mitten, D::Bandage, {0.9f, 0.85f, 0.7f, 1}}, {0, 1500}},
      {{"Inked", kFair, kFair, F::Block, H::Open, D::Tattoo, kNavy}, {0, 2500}},
      {{"Sailor", kTan, kTan, F::Bulky, H::Open, D::Stripes, {0.2f, 0.4f, 0.8f, 1}}, {0, 3000}},
      {{"Mummy", {0.86f, 0.82f, 0.7f, 1}, kWhite, F::Round, H::Mitten, D::Bandage, kWhite}, {1, 6000}},
      {{"Werewolf", {0.5f, 0.38f, 0.28f, 1}, {0.35f, 0.25f, 0.18f, 1}, F::Bulky, H::Paw, D::Hair, kBrown},
       {1, 8000}},
      {{"Zombie",
        {0.5f, 0.7f, 0.45f, 1},
        {0.42f, 0.6f, 0.38f, 1},
        F::Slim,
        H::Claw,
        D::Bandage,
        {0.6f, 0.6f, 0.55f, 1}},
       {1, 10000}},
      {{"Lizard",
        {0.3f, 0.6f, 0.45f, 1},
        {0.85f, 0.8f, 0.3f, 1},
        F::Segmented,
        H::Claw,
        D::Scales,
        {0.15f, 0.4f, 0.25f, 1}},
       {1, 12000}},
      {{"Boxer", kDeep, kRed, F::Bulky, H::Mitten, D::Stripes, kWhite}, {1, 15000}},
      {{"Robot", kSilver, {0.5f, 0.52f, 0.58f, 1}, F::Segmented, H::Robot, D::Bolts, kGold}, {2, 30000}},
      {{"Skeleton", {0.93f, 0.91f, 0.84f, 1}, {0.93f, 0.91f, 0.84f, 1}, F::Slim, H::Skeleton, D::None},
       {2, 35000}},
      {{"Alien",
        {0.55f, 0.9f, 0.35f, 1},
        {0.55f, 0.3f, 0.8f, 1},
        F::Capsule,
        H::Tentacle,
        D::Glow,
        {0.3f, 1, 0.4f, 1}},
       {2, 45000}},
      {{"Punk", kFair, kBlack, F::Round, H::Open, D::Spikes, kSilver}, {2, 50000}},
      {{"Frost", {0.7f, 0.88f, 1, 1}, kWhite, F::Capsule, H::Claw, D::Scales, {0.9f, 0.97f, 1, 1}},
       {2, 60000}},
      {{"Lava",
        {0.35f, 0.08f, 0.05f, 1},
        {1, 0.45f, 0.1f, 1},
        F::Block,
        H::Claw,
        D::Glow,
        {1, 0.4f, 0.05f, 1}},
       {3, 100000}},
      {{"Golden", kGold, kGold, F::Round, H::Open, D::Stripes, kWhite}, {3, 150000}},
      {{"Demon", {0.75f, 0.1f, 0.1f, 1}, kBlack, F::Bulky, H::Claw, D::Spikes, kBlack}, {3, 200000}},
      {{"Cyber", kBlack, {0.2f, 0.9f, 1, 1}, F::Segmented, H::Robot, D::Glow, {0.2f, 0.9f, 1, 1}},
       {3, 250000}},
  };
  return arms;
}

// Item 16 is the follow item of the first social network.
const std::vector<CatalogueEntry<ShirtLook>>& shopShirts() {
  using C = ShirtCut;
  // Items count from zero, so sixteen rows stand before "Zentrope Tee". Adding or removing a row
  // above it would put another shirt in the follow item's place; new rows belong after it. That
  // fixed place is also why a rarity 1 row sits among the epic ones.
  static const std::vector<CatalogueEntry<ShirtLook>> shirts{
      {{"Red Classic", C::Plain, kRed, kWhite}, {0, 1000}},
      {{"Breton", C::Striped, kWhite, kNavy}, {0, 1500}},
      {{"Lumberjack", C::Checked, {0.75f, 0.12f, 0.12f, 1}, kBlack}, {0, 2000}},
      {{"Rolled Denim", C::Rolled, {0.3f, 0.45f, 0.7f, 1}, {0.22f, 0.33f, 0.55f, 1}}, {0, 2500}},
      {{"Office", C::Buttoned, {0.92f, 0.94f, 0.98f, 1}, {0.7f, 0.72f, 0.78f, 1}}, {0, 3000}},
      {{"Hoodie", C::Hooded, {0.45f, 0.47f, 0.52f, 1}, {0.3f, 0.31f, 0.35f, 1}}, {1, 6000}},
      {{"Track Jacket", C::Zipped, kGreen, kWhite}, {1, 8000}},
      {{"Patchwork", C::Patched, {0.6f, 0.45f, 0.3f, 1}, {0.85f, 0.55f, 0.25f, 1}}, {1, 10000}},
      {{"Sport", C::Sporty, kNavy, kWhite}, {1, 12000}},
      {{"Camouflage", C::Camo, {0.38f, 0.45f, 0.25f, 1}, {0.25f, 0.28f, 0.16f, 1}}, {1, 15000}},
      {{"Pirate", C::Ruffled, kWhite, {0.9f, 0.88f, 0.8f, 1}}, {2, 30000}},
      {{"Corset", C::Laced, kBlack, kRed}, {2, 35000}},
      {{"Biker", C::Studded, kBlack, kSilver}, {2, 45000}},
      {{"Knight", C::Armored, kSilver, kGold}, {2, 60000}},
      {{"Wizard Robe", C::Robe, {0.3f, 0.2f, 0.6f, 1}, kGold}, {3, 100000}},
      {{"Fur Coat", C::Furry, {0.55f, 0.35f, 0.2f, 1}, {0.95f, 0.92f, 0.85f, 1}}, {3, 150000}},
      {{"Zentrope Tee", C::Logo, kSocialA, kWhite}, {1, 20000}},
      {{"Tuxedo", C::Tuxedo, kBlack, kWhite}, {3, 200000}},
      {{"Punk Spikes", C::Spiked, {0.2f, 0.2f, 0.22f, 1}, kSilver}, {3, 250000}},
      {{"Dragon Scale", C::Scaled, {0.6f, 0.1f, 0.15f, 1}, kGold}, {3, 300000}},
  };
  return shirts;
}

// Item 16 is the follow item of the second social network.
const std::vector<CatalogueEntry<AccessoryLook>>& shopAccessories() {
  using T = TrinketShape;
  // "Zentrope Band" must keep index 16 just as the follow shirt does, with sixteen rows ahead of
  // it. The two colours of a row are main, then trim.
  static const std::vector<CatalogueEntry<AccessoryLook>> accessories{
      {{"Silver Watch", T::Watch, kSilver, kWhite}, {0, 1000}},
      {{"Leather Band", T::Band, kBrown, kGold}, {0, 1500}},
      {{"Plain Ring", T::Ring, kGold, kGold}, {0, 2000}},
      {{"Bangles", T::Bangles, kGold, kSilver}, {0, 2500}},
      {{"Bead String", T::Beads, {0.55f, 0.3f, 0.2f, 1}, {0.9f, 0.75f, 0.45f, 1}}, {0, 3000}},
      {{"Friendship Bracelet", T::Bracelet, {0.95f, 0.45f, 0.6f, 1}, {0.4f, 0.75f, 0.95f, 1}}, {1, 6000}},
      {{"Lucky Horseshoe", T::Horseshoe, kSilver, kBrown}, {1, 8000}},
      {{"Flower Cuff", T::Flower, {0.95f, 0.5f, 0.7f, 1}, {0.98f, 0.9f, 0.3f, 1}}, {1, 10000}},
      {{"Jingle Bell", T::Bell, kGold, kRed}, {1, 12000}},
      {{"Heart Charm", T::Heart, kRed, kSilver}, {1, 15000}},
      {{"Feather", T::Feather, {0.3f, 0.6f, 0.9f, 1}, kBrown}, {2, 30000}},
      {{"Gold Chain", T::Chain, kGold, kGold}, {2, 35000}},
      {{"Spiked Collar", T::Spikes, kBlack, kSilver}, {2, 45000}},
      {{"Ruby", T::Gem, kRed, kGold}, {2, 60000}},
      {{"Compass", T::Compass, {0.7f, 0.5f, 0.25f, 1}, kWhite}, {3, 100000}},
      {{"Skull Charm", T::Skull, kWhite, kBlack}, {3, 150000}},
      {{"Zentrope Band", T::Star, kSocialB, kWhite}, {1, 20000}},
      {{"Bow Tie", T::Bow, kRed, kBlack}, {2, 40000}},
      {{"Shield Guard", T::Shield, kSilver, kRed}, {3, 200000}},
      {{"Royal Cuff", T::Cuff, kGold, {0.3f, 0.2f, 0.6f, 1}}, {3, 300000}},
  };
  return accessories;
}

// These pieces carry no offer, as they are not items on a page; buildShop makes the manager's
// default templates from them. The arm has the same shape and colours as "Bare Hand", so restyling
// one without the other makes them differ.
const DefaultLook& defaultLook() {
  static const DefaultLook look{
      {"Default", kFair, kFair, ForearmShape::Block, HandShape::Open, ArmDetail::None},
      {"Default", ShirtCut::Plain, {0.2f, 0.38f, 0.78f, 1}, {0.2f, 0.38f, 0.78f, 1}},
      {"Default", TrinketShape::Watch, {0.85f, 0.7f, 0.25f, 1}, {0.85f, 0.7f, 0.25f, 1}},
  };
  return look;
}

// The index is Offer::rarity, so "Robot" with rarity 2 belongs to RARE. applySettings reads
// entries 0 to 3 with at(), which throws if the list is shorter, and ignores any further ones.
const std::vector<shop::ShopSprite>& rarityBanners() {
  static const std::vector<shop::ShopSprite> banners{
      {"banner_common", {0.55f, 0.57f, 0.62f, 1}, "COMMON"},
      {"banner_uncommon", {0.2f, 0.7f, 0.3f, 1}, "UNCOMMON"},
      {"banner_rare", {0.15f, 0.6f, 0.85f, 1}, "RARE"},
      {"banner_epic", {0.7f, 0.2f, 0.8f, 1}, "EPIC"},
  };
  return banners;
}

const SocialNetwork& socialNetworkA() {
  static const SocialNetwork network{"Facebook",
                                     {"label_social_a", kSocialA, "Facebook"},
                                     kSocialA,
                                     {1, 1, 1, 1},
                                     "https://www.facebook.com/104857362918473"};
  return network;
}

// Fills the manager's second set of social fields, and shares kSocialB with the "Zentrope Band"
// row, so the item, its label and the button change colour together.
const SocialNetwork& socialNetworkB() {
  static const SocialNetwork network{"Instagram",
                                     {"label_social_b", kSocialB, "Instagram"},
                                     kSocialB,
                                     {1, 1, 1, 1},
                                     "https://www.instagram.com/zentropegames/"};
  return network;
}

}  // namespace content
