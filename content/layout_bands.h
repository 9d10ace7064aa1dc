// The reserved strips at the foot of the safe area, in screen pixels from the
// lower left: the ad banner at the bottom, the level bar's band on it. Bottom
// controls stand above them; the level bar keeps to its band.
#pragma once
#include "engine/core/world.h"
#include "engine/ui/rect.h"

namespace content {

// Canvas units: the banner strip's height, and the level bar's band (the bar with air above and below).
inline constexpr float kBannerHeight = 150;
inline constexpr float kLevelBarGap = 18;
inline constexpr float kLevelBarHeight = 96;
inline constexpr float kLevelBarBand = kLevelBarHeight + 2 * kLevelBarGap;

struct LayoutBands {
  eng::ui::Rect safeArea;
  eng::ui::Rect banner;
  eng::ui::Rect levelBar;
};

LayoutBands layoutBands(const eng::World& world);

}  // namespace content
