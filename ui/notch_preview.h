// Chooses which notched phone the safe-area fitting simulates, every frame,
// so a layout can be checked for a notch on any screen.
#pragma once
#include "engine/core/world.h"

namespace ui {

class NotchPreview : public eng::ComponentOf<NotchPreview> {
 public:
  enum class Device { iPhoneX = 0, iPhoneXsMax = 1, other = 2 };
  Device device = Device::other;

  void onEnable() override { Apply(); }
  void onUpdate() override { Apply(); }
  void Apply();
};

}  // namespace ui
