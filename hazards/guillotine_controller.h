// The guillotine of the current step.
#pragma once
#include <vector>

#include "engine/core/world.h"

class GuillotineController : public eng::ComponentOf<GuillotineController> {
 public:
  // Guillotines spawned for earlier steps of the run.
  std::vector<eng::Ref<eng::Object>> copies;

  // Brings the guillotine in after the step's delay (built with the blades).
  void Launch();
};
