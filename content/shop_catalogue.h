// The shop's catalogue as data a designer edits: the pages in strip order,
// every item's look, rarity and price, the default look of the hand, the
// rarity banners and the two social networks the follow items come from.
// The builders that turn looks into models are in shop_models; the wiring of
// pages, controls and the manager is in shop_content.
#pragma once
#include <string>
#include <vector>

#include "core/item_kinds.h"
#include "engine/core/math.h"
#include "shop/shop_look.h"

namespace content {

// Arms: the forearm's build, the hand's shape (open pose and fist) and a detail on the forearm.
enum class ForearmShape { Block, Round, Capsule, Slim, Bulky, Segmented };
enum class HandShape { Open, Mitten, Claw, Robot, Paw, Skeleton, Tentacle };
enum class ArmDetail { None, Tattoo, Stripes, Bolts, Spikes, Scales, Hair, Bandage, Glow };

struct ArmLook {
  std::string name;
  eng::Color skin;   // forearm and stump
  eng::Color glove;  // the hand poses
  ForearmShape forearm = ForearmShape::Block;
  HandShape hand = HandShape::Open;
  ArmDetail detail = ArmDetail::None;
  eng::Color detailColor{1, 1, 1, 1};
};

// Shirts: the sleeve's cut in two colours.
enum class ShirtCut {
  Plain,
  Striped,
  Checked,
  Armored,
  Furry,
  Robe,
  Rolled,
  Buttoned,
  Spiked,
  Hooded,
  Ruffled,
  Zipped,
  Patched,
  Laced,
  Studded,
  Tuxedo,
  Logo,
  Camo,
  Sporty,
  Scaled
};

struct ShirtLook {
  std::string name;
  ShirtCut cut = ShirtCut::Plain;
  eng::Color main;
  eng::Color trim;
};

// Accessories: what is worn at the wrist.
enum class TrinketShape {
  Watch,
  Bracelet,
  Ring,
  Gem,
  Spikes,
  Feather,
  Chain,
  Cuff,
  Bangles,
  Beads,
  Bell,
  Star,
  Skull,
  Heart,
  Bow,
  Compass,
  Band,
  Shield,
  Horseshoe,
  Flower
};

struct AccessoryLook {
  std::string name;
  TrinketShape shape = TrinketShape::Watch;
  eng::Color main;
  eng::Color trim;
};

// What an item costs and how rare it is (0 common, 1 uncommon, 2 rare, 3 epic).
struct Offer {
  int rarity = 0;
  int price = 0;
};

template <class Look>
struct CatalogueEntry {
  Look look;
  Offer offer;
};

// The pages, in strip order, one per kind of item: its subtitle, the prefix of the kind's item
// ids, is the kind's page in the kinds' table. The skins' page is the boss page.
struct PageDesign {
  core::ItemType kind;
  shop::ShopSprite icon;
  const char* subtitle() const { return core::itemKind(kind)->page; }
};
const std::vector<PageDesign>& shopPages();

const std::vector<CatalogueEntry<ArmLook>>& shopArms();
const std::vector<CatalogueEntry<ShirtLook>>& shopShirts();
const std::vector<CatalogueEntry<AccessoryLook>>& shopAccessories();

// The hand's look before anything is bought: the pieces the scene's outfit is built with.
struct DefaultLook {
  ArmLook arm;
  ShirtLook shirt;
  AccessoryLook accessory;
};
const DefaultLook& defaultLook();

// The rarity banner's picture, by rarity.
const std::vector<shop::ShopSprite>& rarityBanners();

// A social network the publisher can be followed on; following it unlocks the
// follow item of its page. The address is fixed and https (opened through the
// platform's URL hook, never built from outside input).
struct SocialNetwork {
  std::string displayName;  // on the buy button, after "Follow Zentrope on"
  shop::ShopSprite label;   // over the follow item's tile
  eng::Color background;    // the buy button in follow mode
  eng::Color text;
  std::string address;
};
// The first ("Shirts" page) and the second ("Accessories" page).
const SocialNetwork& socialNetworkA();
const SocialNetwork& socialNetworkB();

// The look of items not yet unlocked.
inline constexpr eng::Color kLockedColor{0.12f, 0.13f, 0.18f, 1};
inline constexpr eng::Color kLockedRim{0.6f, 0.7f, 1, 0.6f};

}  // namespace content
