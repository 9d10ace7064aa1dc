// How a UI element and everything under it are drawn on top of where it lies:
// scaled about its rectangle's centre and faded; a raised button (Frame::depth)
// pushed down by `press` sinks onto its lip, its face darker, its children with it. Only the renderer reads
// it, so a button pressing down or a panel easing in never moves what a tap hits, what the layout sees or
// what the state dump reports.
#pragma once
#include "engine/core/component.h"

namespace eng::ui {

class Presentation : public ComponentOf<Presentation> {
 public:
  float scale = 1;
  float alpha = 1;  // times every drawn colour's alpha
  float press = 0;  // 0 at rest, 1 pushed all the way down

  bool changesLook() const { return scale != 1 || alpha != 1 || press != 0; }
};

}  // namespace eng::ui
