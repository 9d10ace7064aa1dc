// The daily features' stored moments against the wall clock: how long ago a
// stored moment was, and storing now. A stored text that is not a valid
// stamp is logged as an error and read as never.
#pragma once
#include <cstdint>
#include <optional>

#include "core/saved_state.h"

namespace eng {
class World;
}
namespace platform {
class Clock;
}

namespace daily {

// The world's wall clock, or null when its services have none.
const platform::Clock* wallClock(eng::World& world);

// Whole seconds from the moment stored under the key to now (negative when
// the stored moment lies ahead of the clock); nothing when it says never.
std::optional<std::int64_t> secondsSinceStored(const core::StringKey& key, eng::World& world);

// Stores now, as the local clock's moment. Without a wall clock nothing can
// be dated: the key is set to never and an error is logged.
void storeNow(const core::StringKey& key, eng::World& world);

}  // namespace daily
