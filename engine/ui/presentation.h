// How a UI element and everything under it are drawn on top of where it lies:
// scaled about its rectangle's centre and faded. Only the renderer reads it, so
// a button pressing down or a panel easing in never moves what a tap hits,
// what the layout sees or what the state dump reports.
#pragma once
#include "engine/core/component.h"

namespace eng::ui {

class Presentation : public ComponentOf<Presentation> {
 public:
  float scale = 1;
  float alpha = 1;  // times every drawn colour's alpha

  bool changesLook() const { return scale != 1 || alpha != 1; }
};

}  // namespace eng::ui
