/*
 * Hooks the animator's event to PrintEvent, which destroys this object's parent and so the whole
 * shout; without a parent nothing happens.
 */
#include "hazards/shout_controller.h"

#include "engine/animation/animator.h"
#include "hazards/scene_names.h"

namespace hazards {

void ShoutController::onCreate() {
  if (auto* animator = getComponent<eng::Animator>())
    animator->onEvent(names::kPrintEvent, *this, [this] { PrintEvent(); });
}

void ShoutController::PrintEvent() {
  if (eng::Object* shout = object().parent()) world().destroy(*shout);
}

}  // namespace hazards
