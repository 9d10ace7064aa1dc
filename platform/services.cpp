/*
 * Resolves the world's Services module, so callers need just the world.
 */
#include "platform/services.h"

#include "engine/core/world.h"

namespace platform {

Services& services(eng::World& world) { return world.module<Services>(); }

}  // namespace platform
