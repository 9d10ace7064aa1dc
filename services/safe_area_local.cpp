/*
 * Answers with the reported safe area, or with one computed from a phone's inset fractions when a
 * notch is simulated. The fractions scale with the current screen, and y counts from the bottom
 * edge.
 */
#include "services/safe_area_local.h"

#include <memory>

#include "engine/core/world.h"
#include "platform/services.h"

namespace services {

eng::ui::Rect LocalSafeArea::safeArea(const eng::Screen& screen) const {
  const NotchInsets* notch = nullptr;
  switch (simulation) {
    case platform::NotchSimulation::None:
      return {screen.safeX, screen.safeY, screen.safeWidth, screen.safeHeight};
    case platform::NotchSimulation::iPhoneX:
      notch = &kNotchIPhoneX;
      break;
    case platform::NotchSimulation::iPhoneXsMax:
      notch = &kNotchIPhoneXsMax;
      break;
  }
  // A simulation value outside the known cases ends here and gets the reported area.
  if (!notch) return {screen.safeX, screen.safeY, screen.safeWidth, screen.safeHeight};
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  // A square screen counts as portrait. With the iPhoneX insets, 1080 x 2400 gives a bottom of
  // about 100 and a top of about 130, leaving some 2169 in height.
  if (h >= w) {
    const float bottom = notch->portraitBottom * h;
    const float top = notch->portraitTop * h;
    return {0, bottom, w, h - bottom - top};
  }
  const float side = notch->landscapeSide * w;
  const float bottom = notch->landscapeBottom * h;
  // The side inset is taken off twice: 2436 x 1125 gives x 132, width 2172, y 63 and height 1062.
  return {side, bottom, w - 2 * side, h - bottom};
}

LocalSafeArea& installLocalSafeArea(eng::World& world) {
  auto area = std::make_unique<LocalSafeArea>();
  LocalSafeArea& raw = *area;
  platform::services(world).safeArea = std::move(area);
  return raw;
}

}  // namespace services
