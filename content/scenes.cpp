#include "content/scenes.h"

#include "content/content.h"
#include "content/state_probes.h"
#include "engine/resources/resources.h"
#include "publisher/kit/log.h"

namespace content {

std::vector<StateProbe> registerContent(eng::World& world, bool askConsentAtFirstLaunch) {
  // The money values live as long as the app, across scene loads.
  auto money = std::make_shared<MoneyAssets>();
  // The publisher kit's settings: its messages below this level are not written.
  auto kitSettings = std::make_shared<UPM::ZentropeStarterKit::ZentropeSettings>();
  kitSettings->logLevel = UPM::ZentropeStarterKit::LogLevel::WARNING;
  world.module<eng::Resources>().add<UPM::ZentropeStarterKit::ZentropeSettings>(
      std::string(UPM::ZentropeStarterKit::ZentropeSettings::AssetName), kitSettings);
  auto& scenes = world.scenes();
  scenes.add(kLoaderScene, "Loader", [money, askConsentAtFirstLaunch](eng::World& w) {
    buildLoaderScene(w, *money, askConsentAtFirstLaunch);
  });
  scenes.add(
      kGameScene, "Game", [money](eng::World& w) { buildGameScene(w, *money); }, gameScenePreparation(),
      gameSceneFinishing());
  return stateProbes(money);
}

}  // namespace content
