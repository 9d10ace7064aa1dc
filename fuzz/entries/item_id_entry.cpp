// Shop item ids on arbitrary text: the index and page read back what an item
// name was built from, and the owning page is the first one with that subtitle.
#include <string>
#include <vector>

#include "core/saved_state.h"
#include "fuzz/entries/fuzz_entries.h"
#include "shop/item_ids.h"
#include "shop/shop_manager.h"

namespace fuzz {

void itemId(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  std::vector<std::string> subtitles;
  const int pages = in.byte() % 8;
  for (int i = 0; i < pages; ++i) subtitles.emplace_back(in.text(24));
  const int current = static_cast<int>(static_cast<std::int8_t>(in.byte()));
  const std::string id(in.rest());

  // The id as it comes.
  const int index = shop::itemIndex(id);
  check(index == shop::ShopManager::GetItemIndex(id), "the shop's index differs from the item-id parser's");
  check(index >= -1, "an index below -1");
  if (id == shop::kDefaultId) check(index == -1, "the default has an index");
  const std::string_view page = shop::itemPage(id);
  if (index >= 0) {
    // An index comes only from "_" and digits at the end; writing the name again keeps both parts.
    check(id.size() > page.size() && id[page.size()] == '_', "an index without its underscore");
    const std::string again = core::keys::itemName(page, index);
    check(shop::itemIndex(again) == index && shop::itemPage(again) == page,
          "a rebuilt id reads back differently");
  }
  const int owner = shop::itemShopId(id, subtitles, current);
  check(owner >= -1 && owner < static_cast<int>(subtitles.size()), "an owning page outside the pages");
  if (owner >= 0) {
    const std::string& want =
        id == shop::kDefaultId ? subtitles[static_cast<std::size_t>(current)] : std::string(page);
    check(subtitles[static_cast<std::size_t>(owner)] == want, "an owning page with another subtitle");
    for (int i = 0; i < owner; ++i)
      check(subtitles[static_cast<std::size_t>(i)] != want, "not the first owning page");
  }

  // Names built from any page text and index read back as they were built.
  const int built = static_cast<int>(static_cast<unsigned>(in.int32()) >> 1);
  const std::string subtitle = subtitles.empty() ? id.substr(0, 32) : subtitles.front();
  const std::string name = core::keys::itemName(subtitle, built);
  check(shop::itemIndex(name) == built, "a built name gives another index");
  check(shop::itemPage(name) == subtitle, "a built name gives another page");
}

}  // namespace fuzz
