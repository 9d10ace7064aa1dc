#include "shop/shop_base.h"

// Tiles and previews come with the shop pages.
void ShopBase::ShowItems(bool show) {}
