/*
 * Turns the safe area from pixels into anchor fractions on each update, so a rotation or resize is
 * followed without an event. If a service, the screen size or the rectangle is missing, the old
 * layout stays.
 */
#include "services/safe_area_fitter.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "platform/services.h"

namespace services {

void SafeAreaFitter::fit() {
  auto* s = world().findModule<platform::Services>();
  if (!s || !s->safeArea) return;
  const eng::Screen& screen = world().screen();
  if (screen.width <= 0 || screen.height <= 0) return;
  const eng::ui::Rect area = s->safeArea->safeArea(screen);
  auto* rt = getComponent<eng::ui::RectTransform>();
  if (!rt) return;
  last_ = area;
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  // On a 1125 x 2436 screen with an area from y 102 and 2202 high, the vertical anchors become
  // about 0.042 and 0.946.
  rt->anchorMin = {area.x / w, area.y / h};
  rt->anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
  rt->sizeDelta = {0, 0};
  rt->anchoredPosition = {0, 0};
}

}  // namespace services
