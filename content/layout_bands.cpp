/*
 * Stacks the banner and level bar strips up from the foot of the safe area, which is the whole
 * screen unless the services supply one.
 */
#include "content/layout_bands.h"

#include "content/ui_kit.h"
#include "platform/services.h"

namespace content {

LayoutBands layoutBands(const eng::World& world) {
  const eng::Screen& screen = world.screen();
  LayoutBands bands;
  bands.safeArea = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  if (auto* s = world.findModule<platform::Services>(); s && s->safeArea)
    bands.safeArea = s->safeArea->safeArea(screen);
  eng::ui::Canvas canvas;
  useLayoutScaling(canvas);
  const float unit = canvas.scaleFactor(screen);
  const eng::ui::Rect& safe = bands.safeArea;
  bands.banner = {safe.x, safe.y, safe.width, kBannerHeight * unit};
  // At a scale factor of 0.5 the banner is 75 pixels high and this band 66.
  bands.levelBar = {safe.x, safe.y + bands.banner.height, safe.width, kLevelBarBand * unit};
  return bands;
}

}  // namespace content
