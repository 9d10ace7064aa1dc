/*
 * Holds the boss table as code and hands it out through one accessor, plus the lookup from a
 * rarity number to its name. A row is assembled in steps: hat() packs the headgear, a brace list
 * fills an Outfit, skin() copies that into a SkinLook, and boss() joins both with the name and
 * rarity. The table is built on the first call and shared afterwards, and nothing changes it
 * later. Row order is part of the data, since the place of a row identifies its boss.
 */
#include "content/bosses.h"

namespace content {

namespace {

using eng::Color;

// Leaving out templateScale gives 1, which suits the first twelve bosses because the room shrinks
// their hats to 0.6 itself. Later rows pass kShownSize, so both groups end up at 0.6 on show.
HatLook hat(HatShape shape, Color main, Color trim, float templateScale = 1) {
  HatLook h;
  h.shape = shape;
  h.main = main;
  h.trim = trim;
  h.templateScale = templateScale;
  return h;
}

// A plain aggregate, so a row is filled by position and the field order here is the order in the
// table. Four colours stand side by side (shirt, shirtTrim, hand, glove); swapping two in a row
// still compiles and just dresses the boss wrongly.
struct Outfit {
  const char* name;
  SleeveCut cut;
  Color shirt;
  Color shirtTrim;
  Color hand;
  Color glove;
  AccessoryShape accessory;
  Color accessoryColor;
  // Last and defaulted, so a row may stop after accessoryColor. Baron Von Chop does and gets
  // black, meaning no emission; Mad Merlin gives a ninth value and glows faintly blue.
  Color glow = {0, 0, 0, 1};
};

// Copies field by field from the short-lived Outfit into the lasting SkinLook. A field added to
// SkinLook has to be added to Outfit and here as well, or the bosses keep its default.
SkinLook skin(const Outfit& o) {
  SkinLook s;
  // The literal's text is copied into a std::string here, so the result doesn't depend on the
  // Outfit.
  s.outfitName = o.name;
  s.cut = o.cut;
  s.shirt = o.shirt;
  s.shirtTrim = o.shirtTrim;
  s.hand = o.hand;
  s.glove = o.glove;
  s.accessory = o.accessory;
  s.accessoryColor = o.accessoryColor;
  s.glow = o.glow;
  return s;
}

// The rarity is stored unchecked. Keep it within 0 to 3, since rarityName() has no text for other
// numbers.
BossDesign boss(const char* name, int rarity, HatLook h, const Outfit& o) {
  BossDesign b;
  b.name = name;
  b.rarity = rarity;
  b.hat = h;
  b.skin = skin(o);
  return b;
}

// Colours the list shares.
constexpr Color kFair{0.96f, 0.76f, 0.62f, 1};
// The skin tones go in as the hand colour. A row that repeats the tone as the glove shows bare
// hands: Captain Hookhand passes kTan twice, while Sheriff Snip pairs it with a brown glove.
constexpr Color kTan{0.82f, 0.6f, 0.42f, 1};
constexpr Color kDeep{0.55f, 0.36f, 0.24f, 1};
// Shared by hats, trims and accessories alike, so a change here recolours many bosses at once. To
// alter a single boss, write the colour out in its row.
constexpr Color kGold{0.98f, 0.78f, 0.2f, 1};
constexpr Color kSilver{0.8f, 0.82f, 0.88f, 1};
constexpr Color kBlack{0.1f, 0.1f, 0.12f, 1};
constexpr Color kWhite{0.96f, 0.96f, 0.96f, 1};
constexpr Color kRed{0.85f, 0.15f, 0.2f, 1};

// Hats from the thirteenth boss on are modelled at the size the room shows them.
constexpr float kShownSize = 0.6f;

}  // namespace

// Works for any int: 3 gives "EPIC", while -1 and 4 give empty text instead of reading outside the
// array. The result is never null, so it can go straight into a string.
const char* rarityName(int rarity) {
  // Taken from the array itself, so a fifth name would extend the valid range to 0 to 4 with no
  // change here. The cast keeps the comparison with rarity between signed numbers.
  constexpr int count = static_cast<int>(sizeof(kRarityNames) / sizeof(kRarityNames[0]));
  return rarity >= 0 && rarity < count ? kRarityNames[rarity] : "";
}

// The reference stays good for the rest of the program, so callers may hold on to it or to a row.
const std::vector<BossDesign>& bossList() {
  // Add new bosses at the end: a row inserted earlier shifts the id of those behind it, and saved
  // progress would then point at other bosses. The twelfth row, Olaf the Severer, is also a
  // border. A hat moved across it needs its scale argument added or dropped, or it shows at the
  // wrong size. The colours used are constexpr, so the list can be built even while other statics
  // are still being initialised.
  static const std::vector<BossDesign> list{
      boss("Baron Von Chop", 0, hat(HatShape::TopHat, {0.12f, 0.12f, 0.14f, 1}, kRed),
           {"Baron's Tailcoat",
            SleeveCut::Plain,
            {0.14f, 0.14f, 0.17f, 1},
            kRed,
            kFair,
            kWhite,
            AccessoryShape::Watch,
            kGold}),
      boss("Queen Cleaver", 1, hat(HatShape::Crown, kGold, {0.2f, 0.5f, 0.95f, 1}),
           {"Royal Ermine",
            SleeveCut::Furry,
            {0.6f, 0.1f, 0.25f, 1},
            kWhite,
            kFair,
            kFair,
            AccessoryShape::Ring,
            kGold}),
      boss("Mad Merlin", 2, hat(HatShape::Wizard, {0.25f, 0.2f, 0.7f, 1}, {1, 0.9f, 0.3f, 1}),
           {"Starry Robe",
            SleeveCut::Robe,
            {0.22f, 0.18f, 0.62f, 1},
            {1, 0.9f, 0.3f, 1},
            kFair,
            {0.7f, 0.85f, 1, 1},
            AccessoryShape::Gem,
            {0.4f, 0.9f, 1, 1},
            {0.08f, 0.06f, 0.2f, 1}}),
      boss("Sheriff Snip", 2, hat(HatShape::Cowboy, {0.55f, 0.35f, 0.18f, 1}, {0.2f, 0.12f, 0.08f, 1}),
           {"Lawman's Leather",
            SleeveCut::Striped,
            {0.62f, 0.4f, 0.2f, 1},
            {0.3f, 0.18f, 0.1f, 1},
            kTan,
            {0.45f, 0.28f, 0.14f, 1},
            AccessoryShape::Cuff,
            kSilver}),
      boss("Lord Ripper", 3, hat(HatShape::Horns, {0.2f, 0.05f, 0.05f, 1}, {0.95f, 0.9f, 0.85f, 1}),
           {"Infernal Plate",
            SleeveCut::Armored,
            {0.18f, 0.06f, 0.06f, 1},
            {0.9f, 0.15f, 0.1f, 1},
            {0.75f, 0.2f, 0.15f, 1},
            kBlack,
            AccessoryShape::Spikes,
            {0.95f, 0.9f, 0.85f, 1},
            {0.25f, 0.04f, 0.02f, 1}}),
      boss("Captain Hookhand", 0, hat(HatShape::Pirate, kBlack, kWhite),
           {"Buccaneer Coat",
            SleeveCut::Striped,
            {0.12f, 0.16f, 0.35f, 1},
            kGold,
            kTan,
            kTan,
            AccessoryShape::Bracelet,
            kGold}),
      boss("Chef Slicewell", 0, hat(HatShape::Chef, kWhite, {0.9f, 0.9f, 0.92f, 1}),
           {"Chef's Whites",
            SleeveCut::Plain,
            kWhite,
            {0.2f, 0.2f, 0.22f, 1},
            kFair,
            {0.95f, 0.95f, 1, 1},
            AccessoryShape::Watch,
            kSilver}),
      boss("Monsieur Guillot", 0, hat(HatShape::Beret, {0.1f, 0.1f, 0.3f, 1}, kBlack),
           {"Sailor Stripes",
            SleeveCut::Striped,
            kWhite,
            {0.1f, 0.15f, 0.45f, 1},
            kFair,
            kFair,
            AccessoryShape::Ring,
            kSilver}),
      boss("Sultan Shear", 1, hat(HatShape::Turban, {0.95f, 0.9f, 0.8f, 1}, {0.2f, 0.7f, 0.45f, 1}),
           {"Silk Caftan",
            SleeveCut::Robe,
            {0.18f, 0.6f, 0.45f, 1},
            kGold,
            kDeep,
            kDeep,
            AccessoryShape::Gem,
            {0.9f, 0.1f, 0.3f, 1}}),
      boss("Sir Lopsalot", 1, hat(HatShape::Helmet, kSilver, kRed),
           {"Knight's Mail",
            SleeveCut::Armored,
            kSilver,
            kRed,
            kSilver,
            {0.65f, 0.67f, 0.72f, 1},
            AccessoryShape::Cuff,
            kGold}),
      boss("Jester Jinx", 1, hat(HatShape::Jester, {0.55f, 0.2f, 0.75f, 1}, kGold),
           {"Motley",
            SleeveCut::Striped,
            {0.55f, 0.2f, 0.75f, 1},
            {0.98f, 0.8f, 0.1f, 1},
            kFair,
            {0.2f, 0.75f, 0.35f, 1},
            AccessoryShape::Bracelet,
            kGold}),
      boss("Olaf the Severer", 2, hat(HatShape::Viking, {0.55f, 0.55f, 0.6f, 1}, {0.95f, 0.92f, 0.82f, 1}),
           {"Northman's Fur",
            SleeveCut::Furry,
            {0.45f, 0.3f, 0.18f, 1},
            {0.8f, 0.75f, 0.65f, 1},
            kFair,
            {0.35f, 0.22f, 0.12f, 1},
            AccessoryShape::Chain,
            kSilver}),
      boss("Mister Bowler", 0,
           hat(HatShape::Bowler, {0.1f, 0.1f, 0.1f, 1}, {0.3f, 0.3f, 0.32f, 1}, kShownSize),
           {"City Suit",
            SleeveCut::Plain,
            {0.28f, 0.28f, 0.3f, 1},
            kWhite,
            kFair,
            kBlack,
            AccessoryShape::Watch,
            kSilver}),
      boss("El Machete", 1, hat(HatShape::Sombrero, {0.9f, 0.75f, 0.35f, 1}, kRed, kShownSize),
           {"Mariachi Jacket", SleeveCut::Striped, kBlack, kGold, kTan, kTan, AccessoryShape::Bracelet,
            kSilver}),
      boss("Saint Snicker", 2, hat(HatShape::Halo, {1, 0.95f, 0.55f, 1}, kWhite, kShownSize),
           {"Heavenly Gown",
            SleeveCut::Robe,
            kWhite,
            kGold,
            kFair,
            kFair,
            AccessoryShape::Feather,
            kWhite,
            {0.25f, 0.22f, 0.1f, 1}}),
      boss("Bishop Blade", 1, hat(HatShape::Mitre, kWhite, kGold, kShownSize),
           {"Vestment",
            SleeveCut::Robe,
            {0.6f, 0.1f, 0.15f, 1},
            kGold,
            kFair,
            kWhite,
            AccessoryShape::Ring,
            kGold}),
      boss("Professor Whirl", 0, hat(HatShape::Propeller, {0.2f, 0.45f, 0.9f, 1}, kRed, kShownSize),
           {"Lab Coat",
            SleeveCut::Plain,
            kWhite,
            {0.2f, 0.45f, 0.9f, 1},
            kFair,
            {0.3f, 0.8f, 0.4f, 1},
            AccessoryShape::Watch,
            {0.2f, 0.2f, 0.22f, 1}}),
      boss("Duchess Dice", 2, hat(HatShape::Tiara, kSilver, {0.7f, 0.3f, 0.95f, 1}, kShownSize),
           {"Ball Gown",
            SleeveCut::Furry,
            {0.75f, 0.45f, 0.85f, 1},
            kWhite,
            kFair,
            kWhite,
            AccessoryShape::Gem,
            {0.7f, 0.3f, 0.95f, 1}}),
      boss("Pasha Pinch", 0, hat(HatShape::Fez, {0.75f, 0.1f, 0.12f, 1}, kBlack, kShownSize),
           {"Vizier Vest",
            SleeveCut::Striped,
            {0.75f, 0.1f, 0.12f, 1},
            kGold,
            kDeep,
            kDeep,
            AccessoryShape::Chain,
            kGold}),
      boss("The Executioner", 3, hat(HatShape::Hood, kBlack, {0.45f, 0.05f, 0.05f, 1}, kShownSize),
           {"Headsman's Garb",
            SleeveCut::Armored,
            kBlack,
            {0.45f, 0.05f, 0.05f, 1},
            kDeep,
            kBlack,
            AccessoryShape::Spikes,
            kSilver,
            {0.18f, 0.0f, 0.0f, 1}}),
  };
  return list;
}

}  // namespace content
