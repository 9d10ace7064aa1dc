// Keeps a UI element over tile `index` of the page on show, as the main camera
// sees it: the tile buttons (and the follow label) ride over their tiles while
// the pages slide. Over no tile (the page has fewer items) the element moves
// off screen, where nothing can press it. Its parent must cover the screen.
#pragma once
#include "engine/core/world.h"

namespace shop {

class ShopManager;

class ShopTileOverlay : public eng::ComponentOf<ShopTileOverlay> {
 public:
  eng::Ref<ShopManager> manager;
  int index = 0;
  eng::Vec3 lift{0, 1, 0};  // the point over the tile, in the tile's own space

  void onEnable() override { follow(); }
  void onLateUpdate() override { follow(); }
  void follow();
};

}  // namespace shop
