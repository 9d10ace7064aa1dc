// The game's scenes by build index.
#include "app/install.h"

namespace app {

void registerContent(App& app) {
  app.world().scenes().add(0, "Loader", [](eng::World& w) { w.createObject("Loader"); });
}

}  // namespace app
