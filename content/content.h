// The game's content as an app installs it into a new world.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/world.h"

namespace content {

// A reader of the running game for tools and tests: it adds its fields to `state`.
using StateProbe = std::function<void(eng::World&, eng::Json& state)>;

// Registers the game's scenes by build index and the publisher kit's settings; returns what
// tools may read of the game's state. askConsentAtFirstLaunch: a first launch waits for the
// player's answer on the game's consent page.
std::vector<StateProbe> registerContent(eng::World& world, bool askConsentAtFirstLaunch);

}  // namespace content
