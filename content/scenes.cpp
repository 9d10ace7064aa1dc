// The game's content: its scenes by build index and what tools may read of its state.
#include "content/scenes.h"

#include "app/install.h"
#include "content/state_probes.h"
#include "engine/resources/resources.h"
#include "publisher/kit/log.h"

namespace app {

void registerContent(App& app) {
  // The money values live as long as the app, across scene loads.
  auto money = std::make_shared<content::MoneyAssets>();
  // The publisher kit's settings: its messages below this level are not written.
  auto kitSettings = std::make_shared<UPM::ZentropeStarterKit::ZentropeSettings>();
  kitSettings->logLevel = UPM::ZentropeStarterKit::LogLevel::WARNING;
  app.world().module<eng::Resources>().add<UPM::ZentropeStarterKit::ZentropeSettings>(
      std::string(UPM::ZentropeStarterKit::ZentropeSettings::AssetName), kitSettings);
  auto& scenes = app.world().scenes();
  const bool askConsent = app.config().askConsentAtFirstLaunch;
  scenes.add(content::kLoaderScene, "Loader",
             [money, askConsent](eng::World& w) { content::buildLoaderScene(w, *money, askConsent); });
  scenes.add(
      content::kGameScene, "Game", [money](eng::World& w) { content::buildGameScene(w, *money); },
      content::gameScenePreparation(), content::gameSceneFinishing());
  content::addStateProbes(app, money);
}

}  // namespace app
