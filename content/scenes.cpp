// The game's content: its scenes by build index and what tools may read of its state.
#include "content/scenes.h"

#include "app/install.h"
#include "content/state_probes.h"

namespace app {

void registerContent(App& app) {
  // The money values live as long as the app, across scene loads.
  auto money = std::make_shared<content::MoneyAssets>();
  auto& scenes = app.world().scenes();
  scenes.add(content::kLoaderScene, "Loader",
             [money](eng::World& w) { content::buildLoaderScene(w, *money); });
  scenes.add(content::kGameScene, "Game", [money](eng::World& w) { content::buildGameScene(w, *money); });
  content::addStateProbes(app, money);
}

}  // namespace app
