// The game's own consent page: a canvas in front of everything, kept across scene loads.
#pragma once
#include "engine/core/world.h"

namespace ui {
class ConsentScreen;
}  // namespace ui

namespace content {

// Sort order of the consent canvas: in front of the ads too.
inline constexpr int kConsentCanvasOrder = 1100;

// Builds the page (closed) and makes it the promotion stand-in's consent window.
ui::ConsentScreen& buildConsentPage(eng::World& w, bool askAtFirstLaunch);

}  // namespace content
