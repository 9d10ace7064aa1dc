// What the step's guillotine asks of the scene it plays in; the run implements it and offers it
// through the session.
#pragma once
#include <string_view>

#include "engine/core/math.h"

namespace eng {
class Object;
}

namespace hazards {

// The crowd backdrop the guillotine scrolls, one loop every `scrollStep` appearances.
struct CrowdScroll {
  eng::Object* backdrop;
  int& loopStep;
  int scrollStep;
};

class GuillotineStage {
 public:
  virtual ~GuillotineStage() = default;

  // The guillotine is about to come in; a blade starts to fall from `bladeTop` (world).
  virtual void PreGuillotineAppear() = 0;
  virtual void KeepShoutsOffTheBlade(eng::Vec3 bladeTop) = 0;
  virtual CrowdScroll crowd() = 0;
  virtual eng::Object* floorObject() = 0;
  virtual bool playScreenShown() = 0;
  virtual void SetBossNameText(std::string_view name) = 0;
};

}  // namespace hazards
