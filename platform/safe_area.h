// Safe-area fitting: the part of the screen that notches, rounded corners
// and system bars leave free, with a mode that simulates a notched phone on
// any screen so layouts can be checked without one.
#pragma once
#include "engine/core/screen.h"
#include "engine/ui/rect.h"

namespace platform {

enum class NotchSimulation {
  None,         // the screen's own safe area
  iPhoneX,      // the notch and home bar of a 5.8-inch notched phone
  iPhoneXsMax,  // the same on the 6.5-inch model
};

class SafeArea {
 public:
  virtual ~SafeArea() = default;
  // Shared by every fitted element.
  NotchSimulation simulation = NotchSimulation::None;
  // The area UI should stay inside, in screen pixels from the lower left.
  virtual eng::ui::Rect safeArea(const eng::Screen& screen) const = 0;
};

}  // namespace platform
