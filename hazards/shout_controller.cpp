#include "hazards/shout_controller.h"

#include "engine/animation/animator.h"
#include "hazards/scene_names.h"

void ShoutController::onCreate() {
  if (auto* animator = getComponent<eng::Animator>())
    animator->onEvent(hazards_names::kPrintEvent, *this, [this] { PrintEvent(); });
}

void ShoutController::PrintEvent() {
  if (eng::Object* shout = object().parent()) world().destroy(*shout);
}
