// Removes a shout when its animation raises its last event.
#pragma once
#include "engine/core/world.h"

namespace hazards {

class ShoutController : public eng::ComponentOf<ShoutController> {
 public:
  void onCreate() override;
  // The animation's end: destroys the shout's root (the parent of this object).
  void PrintEvent();
};

}  // namespace hazards
