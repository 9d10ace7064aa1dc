/*
 * Projects a point over the tile's object through the main camera and turns it into a canvas
 * position for this element, or parks the element far away when there is nothing to follow.
 */
#include "shop/shop_tile_overlay.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"

namespace shop {

namespace {
constexpr eng::Vec2 kOffScreen{100000, 100000};
}

void ShopTileOverlay::follow() {
  auto* rect = getComponent<eng::ui::RectTransform>();
  if (!rect) return;
  const ShopBase* shown = manager ? manager->currentShop.get() : nullptr;
  const eng::Object* tile = nullptr;
  if (shown && index >= 0 && static_cast<std::size_t>(index) < shown->itemInstances.size())
    tile = shown->itemInstances[static_cast<std::size_t>(index)].get();
  const eng::Camera* camera = eng::Camera::main(world());
  const eng::ui::Canvas* canvas = eng::ui::Canvas::rootOf(object());
  const float scale = canvas ? canvas->scaleFactor(world().screen()) : 0;
  // Having no canvas gives scale 0, which is caught here before the position below is divided by
  // it.
  if (!tile || !camera || scale <= 0) {
    rect->anchoredPosition = kOffScreen;
    return;
  }
  const eng::Vec3 at = camera->worldToScreenPoint(tile->transformPoint(lift));
  const eng::Screen& screen = world().screen();
  // Pixels are counted from the screen's middle, then divided by the canvas scale: x 810 on a
  // screen 1080 wide at scale 2 gives (810 - 540) / 2 = 135.
  rect->anchoredPosition = {(at.x - static_cast<float>(screen.width) / 2) / scale,
                            (at.y - static_cast<float>(screen.height) / 2) / scale};
}

}  // namespace shop
