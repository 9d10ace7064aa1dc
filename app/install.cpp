#include "app/install.h"

namespace app {

void installEngineModules(App& app) {}

}  // namespace app
