// A small on-screen gauge that counts frames: a filling ring (STUNNED), a
// growing row of exclamation marks (RECHARGE) or an emptying ring whose colour
// changes (INACTION). The image or text is the gauge's first child. It hides
// itself when the count is full.
#pragma once
#include "engine/animation/curve.h"
#include "engine/core/world.h"
#include "engine/render/material.h"

namespace hazards {

enum class StunnedIndicatorType : int { STUNNED = 0, RECHARGE = 1, INACTION = 2 };

class StunnedIndicatorController : public eng::ComponentOf<StunnedIndicatorController> {
 public:
  // The materials shared by the blades of the current guillotine (kept here for tinting).
  eng::MaterialPtr bladeMaterial1;
  eng::MaterialPtr bladeMaterial2;
  int counter = 0;
  bool paused = false;
  bool presented = false;
  int prevState = -1;
  float prevTime = 0;
  eng::Curve rechargeCurve{{0, 0}, {1, 1}};
  eng::Color rechargeEndColor = eng::Color::white();
  eng::Color rechargeStartColor = eng::Color::white();
  int time = 60;
  float tweenScale = 0;
  StunnedIndicatorType type = StunnedIndicatorType::STUNNED;

  // Updates that make the grow-in.
  static constexpr float kGrowStep = 0.125f;

  void onEnable() override;
  void onUpdate() override;

  // Restarts the count over `frames`; does not show the gauge.
  void Reset(int frames);
  // One count step (each frame while shown, and once in Reset).
  void Step();

 private:
  float now() const;
  // Scale of the grown-in gauge, wobbling at `frequency` once presented.
  void pulse(float frequency);
};

// The gauge on the object a possibly empty reference names, or null.
inline StunnedIndicatorController* gaugeOn(const eng::Ref<eng::Object>& o) {
  return o ? o->getComponent<StunnedIndicatorController>() : nullptr;
}

}  // namespace hazards
