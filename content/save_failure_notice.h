// The notice that saving fails, on a canvas of its own kept across scene loads.
#pragma once
#include "engine/core/world.h"

namespace ui {
class SaveFailureNotice;
}  // namespace ui

namespace content {

// Sort order of its canvas: over the game's screens and ads, under the consent page.
inline constexpr int kSaveFailureCanvasOrder = 1050;

ui::SaveFailureNotice& buildSaveFailureNotice(eng::World& w);

}  // namespace content
