// Wiring of the application: which engine modules and scenes a world gets.
#pragma once
#include "app/app.h"

namespace app {

// Adds the engine modules in frame order.
void installEngineModules(App& app);

}  // namespace app
