// The kinds of item that dress the hand, one row each. Everything that names a
// kind, stores the one worn, finds its piece on the hand or walks its ids reads
// this table, so a new kind is a value here, its row and its art.
#pragma once
#include <cstddef>
#include <iterator>

namespace core {

enum class ItemType : int { Skin = 0, Shirt = 1, Arm = 2, Accessory = 3 };

struct ItemKind {
  ItemType type;
  // The piece's object name on the hand; a "Skin" is the whole outfit the other pieces hang under.
  const char* name;
  // The preference key of the id worn ("Default" for the kind's default piece).
  const char* storedKey;
  // The subtitle of the shop page that holds the kind: the prefix of its item ids ("Arms_3").
  const char* page;
  // The ids that page holds, and how many of the first ones are owned from the first launch.
  int count;
  int ownedAtStart;
};

inline constexpr ItemKind kItemKinds[] = {
    {ItemType::Skin, "Skin", "currentSkin", "Boss rewards", 20, 0},
    {ItemType::Shirt, "Shirt", "currentShirt", "Shirts", 20, 0},
    {ItemType::Arm, "Arm", "currentArm", "Arms", 20, 4},
    {ItemType::Accessory, "Accessory", "currentAccessory", "Accessories", 20, 0},
};
inline constexpr int kItemKindCount = static_cast<int>(std::size(kItemKinds));

// Row i is the kind of value i, so a kind's value is its index.
constexpr bool itemKindsInOrder() {
  for (int i = 0; i < kItemKindCount; ++i)
    if (static_cast<int>(kItemKinds[i].type) != i) return false;
  return true;
}
static_assert(itemKindsInOrder(), "the rows of kItemKinds follow the values of ItemType");

constexpr bool validItemType(ItemType type) {
  return static_cast<int>(type) >= 0 && static_cast<int>(type) < kItemKindCount;
}
// The kind's row; null for a value outside the table.
constexpr const ItemKind* itemKind(ItemType type) {
  return validItemType(type) ? &kItemKinds[static_cast<int>(type)] : nullptr;
}
// The kind's place in the table and in arrays kept per kind.
constexpr std::size_t kindIndex(ItemType type) { return static_cast<std::size_t>(type); }
// The kind's name ("Arm"); "" for a value outside the table.
constexpr const char* itemTypeName(ItemType type) { return validItemType(type) ? itemKind(type)->name : ""; }

}  // namespace core
