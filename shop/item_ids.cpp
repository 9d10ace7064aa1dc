/*
 * Splits an item id at its last underscore into page text and index, then finds the page by
 * comparing that text with the subtitles.
 */
#include "shop/item_ids.h"

#include <climits>

namespace shop {

int itemIndex(std::string_view id) {
  if (id == kDefaultId) return -1;
  const std::size_t underscore = id.rfind('_');
  if (underscore == std::string_view::npos) return -1;
  const std::string_view digits = id.substr(underscore + 1);
  if (digits.empty()) return -1;
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    // Checked after each digit, so value stays far below the long long limit however long the text
    // is: 2147483647 passes, 2147483648 gives -1.
    if (value > INT_MAX) return -1;
  }
  return static_cast<int>(value);
}

std::string_view itemPage(std::string_view id) {
  const std::size_t underscore = id.rfind('_');
  return underscore == std::string_view::npos ? std::string_view() : id.substr(0, underscore);
}

int itemShopId(std::string_view id, const std::vector<std::string>& subtitles, int currentPage) {
  const int count = static_cast<int>(subtitles.size());
  std::string_view page;
  if (id == kDefaultId) {
    if (currentPage < 0 || currentPage >= count) return -1;
    page = subtitles[static_cast<std::size_t>(currentPage)];
  } else {
    // Without this test an id with no underscore would have an empty page text and match a page
    // with an empty subtitle.
    if (id.rfind('_') == std::string_view::npos) return -1;
    page = itemPage(id);
  }
  for (int i = 0; i < count; ++i)
    if (subtitles[static_cast<std::size_t>(i)] == page) return i;
  return -1;
}

}  // namespace shop
