// The boss list as data: each boss's name, rarity, hat and exclusive skin.
// The index in the list is the boss id (trophy room tiles, the "boss" and
// "Boss rewards_" keys, the boss page of the shop). Everything here is plain
// data a designer edits; the builders that turn it into scene objects live in
// progression_content (hats, skins) and the shop (its boss page).
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

// Hat models, each made of a few primitives.
enum class HatShape {
  TopHat,
  Crown,
  Wizard,
  Cowboy,
  Horns,
  Pirate,
  Chef,
  Beret,
  Turban,
  Helmet,
  Jester,
  Viking,
  Bowler,
  Sombrero,
  Halo,
  Mitre,
  Propeller,
  Tiara,
  Fez,
  Hood
};

struct HatLook {
  HatShape shape = HatShape::TopHat;
  eng::Color main{0.15f, 0.15f, 0.18f, 1};
  eng::Color trim{0.85f, 0.15f, 0.2f, 1};
  // The template's own scale. The trophy room shows the hats of the first
  // twelve bosses at 0.6; later ones keep this scale, so they are modelled
  // at their shown size.
  float templateScale = 1;
};

// The cut of the sleeve of a skin's "Shirt".
enum class SleeveCut { Plain, Striped, Armored, Furry, Robe };
// The piece worn as the skin's "Accessory".
enum class AccessoryShape { Watch, Bracelet, Ring, Gem, Spikes, Feather, Chain, Cuff };

// One boss's exclusive skin: a whole outfit. A full skin is built as the tree
// the hand's outfit code expects:
//   "Skin" > "Shirt"                     sleeve (cut, shirt, shirtTrim)
//   "Skin" > "Arm" > "ArmFixed" > "Blood" stump (hand colour), blood particles
//   "Skin" > "Arm" > "ArmCuttable"        forearm (hand colour), collider, body, tag "Player"
//                  > "Idle", "Grab"       open hand and fist (glove colour)
//   "Skin" > "Accessory"                  accessory (shape, accessoryColor), physics body
struct SkinLook {
  std::string outfitName;  // as the shop lists it
  SleeveCut cut = SleeveCut::Plain;
  eng::Color shirt{0.2f, 0.38f, 0.78f, 1};
  eng::Color shirtTrim{1, 1, 1, 1};
  eng::Color hand{0.96f, 0.76f, 0.62f, 1};   // forearm and stump
  eng::Color glove{0.96f, 0.76f, 0.62f, 1};  // the hand poses
  AccessoryShape accessory = AccessoryShape::Watch;
  eng::Color accessoryColor{0.85f, 0.7f, 0.25f, 1};
  eng::Color glow{0, 0, 0, 1};  // emission of the whole outfit; black for none
};

struct BossDesign {
  std::string name;  // shown at its boss step and in the trophy room
  int rarity = 0;    // 0 common, 1 uncommon, 2 rare, 3 epic
  HatLook hat;
  SkinLook skin;
};

// Rarity names, by rarity.
inline constexpr const char* kRarityNames[] = {"COMMON", "UNCOMMON", "RARE", "EPIC"};
const char* rarityName(int rarity);

// Every boss, by id.
const std::vector<BossDesign>& bossList();

}  // namespace content
