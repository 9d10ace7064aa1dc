// Safe-area fitting on this device. Without simulation the safe area is the
// one the front end reports in the screen metrics. A simulated notch takes
// the insets of that phone, as fractions of its screen, onto the current
// screen: the notch along the top edge and the home bar along the bottom in
// portrait; the notch on each side and the home bar at the bottom in landscape.
#pragma once
#include "platform/safe_area.h"

namespace eng {
class World;
}

namespace services {

// A notched phone's insets, as fractions of its screen's height (portrait
// top and bottom) and width (landscape sides) and height (landscape bottom).
struct NotchInsets {
  float portraitTop = 0;
  float portraitBottom = 0;
  float landscapeSide = 0;
  float landscapeBottom = 0;
};

// The simulated phones: 1125 x 2436 and 1242 x 2688 pixels, each with a
// 132-pixel notch and a 102-pixel home bar in portrait, and a 63-pixel home
// bar in landscape.
inline constexpr NotchInsets kNotchIPhoneX{132.0f / 2436, 102.0f / 2436, 132.0f / 2436, 63.0f / 1125};
inline constexpr NotchInsets kNotchIPhoneXsMax{132.0f / 2688, 102.0f / 2688, 132.0f / 2688, 63.0f / 1242};

class LocalSafeArea : public platform::SafeArea {
 public:
  eng::ui::Rect safeArea(const eng::Screen& screen) const override;
};

// Puts the safe area into the world's services.
LocalSafeArea& installLocalSafeArea(eng::World& world);

}  // namespace services
