// The level bar: lifetime money fills it, levels and tiers rise.
#pragma once
#include "engine/core/world.h"

class ProgressController : public eng::ComponentOf<ProgressController> {
 public:
  void Setup(bool animation);
  void SetPlayerTitle();
};
