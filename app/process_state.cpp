/*
 * Puts static game fields and the publisher kit back to their starting values, so that what an
 * earlier App changed doesn't reach the next one.
 */
#include "app/process_state.h"

#include "hazards/blade_controller.h"
#include "progression/progress_controller.h"
#include "publisher/kit/kit_scene.h"
#include "run/game_controller.h"

namespace app {

void resetProcessState() {
  UPM::ZentropeStarterKit::resetKit();
  GameController::showSquareCrossPromo = 1;
  BladeController::_sharedBoss.clear();
  BladeController::_selectedPeriod = 0;
  BladeController::LockEditingPeriod = 0;
  ProgressController::_level = 1;
}

}  // namespace app
