/*
 * Subscribes to the animator's PrintEvent at creation; when it fires, an object without a parent
 * is left alone.
 */
#include "hazards/shout_controller.h"

#include "engine/animation/animator.h"

void ShoutController::onCreate() {
  if (auto* animator = getComponent<eng::Animator>())
    animator->onEvent("PrintEvent", *this, [this] { PrintEvent(); });
}

void ShoutController::PrintEvent() {
  if (eng::Object* shout = object().parent()) world().destroy(*shout);
}
