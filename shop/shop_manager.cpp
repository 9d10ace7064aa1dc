#include "shop/shop_manager.h"

// Catalogue, selection and buying come with the shop.
void ShopManager::SetupShop() {}
