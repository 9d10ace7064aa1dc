/*
 * Maps an item type to its saved-state name after a range check.
 */
#include "shop/shop_item.h"

#include "core/saved_state.h"

const char* ShopItem::typeName(Type type) {
  return validType(type) ? keys::kItemTypeNames[static_cast<int>(type)] : "";
}
