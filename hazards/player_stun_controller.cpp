/*
 * Turns a trigger contact tagged as the player into a stun flag and a count; a routine drops the
 * flag again after kWindow.
 */
#include "hazards/player_stun_controller.h"

#include "engine/physics/collider.h"
#include "hazards/scene_names.h"

namespace hazards {

void PlayerStunController::onTriggerEnter(eng::Collider& other) {
  if (other.object().tag() == names::kPlayerTag) Touch();
}

void PlayerStunController::Touch() {
  isStun = true;
  startRoutine(closeWindow());
  stunsCount += 1;
}

eng::Routine PlayerStunController::closeWindow() {
  co_await eng::wait(kWindow);
  isStun = false;
}

}  // namespace hazards
