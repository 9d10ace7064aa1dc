// Item ids: a page subtitle, "_" and the item's index on that page ("Arms_0"),
// or "Default" for the default piece of a type. Ids are also unlock keys.
// Pure functions of their text: any input gives an answer, never a crash.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace shop {

inline constexpr std::string_view kDefaultId = "Default";
// A page holds at most this many items (one tile button each).
inline constexpr int kMaxItemsPerPage = 20;

// The decimal index after the last "_"; -1 for "Default" and for any text
// that does not end in "_" and a non-negative decimal number that fits an int.
int itemIndex(std::string_view id);
// The text before the last "_" ("Boss rewards" for "Boss rewards_3"); empty when there is none.
std::string_view itemPage(std::string_view id);
// The index of the first subtitle equal to the id's page (for "Default", equal
// to the current page's subtitle); -1 when nothing matches.
int itemShopId(std::string_view id, const std::vector<std::string>& subtitles, int currentPage);

}  // namespace shop
