// The card over a shop tile: a frame in the colour of the page on show, bright
// and thicker while its item is the one picked; a lock mark and a price chip
// while the item is locked (no chip for one that only following unlocks), an
// owned tick once it is the player's. Looks only: the tile's button stays
// where its ShopTileOverlay puts it.
#pragma once
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace shop {

class ShopManager;

class ShopTileLook : public eng::ComponentOf<ShopTileLook> {
 public:
  eng::Ref<ShopManager> manager;
  int index = 0;
  std::vector<eng::Color> pageColors;  // by page in strip order; the last serves pages past it
  eng::Color pickedColor{1, 1, 1, 1};
  float border = 6;  // canvas units; twice as thick when picked
  eng::Ref<eng::Object> lockMark;
  eng::Ref<eng::Object> priceChip;
  eng::Ref<eng::ui::Text> priceText;
  eng::Ref<eng::Object> ownedTick;

  void onLateUpdate() override;

 private:
  int shownPrice_ = -1;
};

}  // namespace shop
