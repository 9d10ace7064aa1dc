// The screens of the local ad service: a banner strip at the bottom, a
// full-screen interstitial with a countdown and a close control, and a
// rewarded video with a countdown and a close-early control. They sit on a
// root canvas in front of everything, kept across scene loads. While a
// full-screen ad is open its backdrop is a control, so every press lands on
// the ad and the game behind sees a selected control instead of a free touch.
#pragma once
#include <memory>

#include "content/layout_bands.h"
#include "services/ad_view.h"

namespace eng {
class World;
}

namespace content {

// Sort order of the ad canvas: in front of every screen of the game.
inline constexpr int kAdCanvasOrder = 1000;

std::unique_ptr<services::AdView> makeAdScreens(eng::World& world);

}  // namespace content
