/*
 * Forwards to the publisher kit's reset, taking no App or world.
 */
#include "app/process_state.h"

#include "publisher/kit/kit_scene.h"

namespace app {

void resetProcessState() { UPM::ZentropeStarterKit::resetKit(); }

}  // namespace app
