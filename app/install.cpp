/*
 * Fills a new world in two stages: first the engine modules, then the local services with the ads,
 * rate popup, safe area, clock and share sheet. The App constructor calls it once the world has
 * its screen size and before content is registered, so both are in place by the time the first
 * scene starts. Folder, boards store, save guard and clock choice all come from the app's config.
 */
#include "app/install.h"

#include "content/ad_screens.h"
#include "core/game_session.h"
#include "engine/animation/animation_module.h"
#include "engine/audio/audio.h"
#include "engine/capture/capture.h"
#include "engine/input/input.h"
#include "engine/particles/particle_module.h"
#include "engine/physics/physics.h"
#include "engine/platform_hooks/url_opener.h"
#include "engine/render/cameras.h"
#include "engine/resources/resources.h"
#include "engine/ui/event_system.h"
#include "platform/services.h"
#include "services/clocks.h"
#include "services/install.h"
#include "services/local_ads.h"
#include "services/local_game_services.h"
#include "services/rate_popup_local.h"
#include "services/safe_area_local.h"
#include "services/share_sheet_recorder.h"

namespace app {

void installEngineModules(App& app) {
  eng::World& world = app.world();
  // The order of these calls matters, since modules are added in frame order: input goes ahead of
  // the UI events and physics.
  world.addModule(std::make_unique<eng::Input>());
  world.addModule(std::make_unique<eng::ui::EventSystem>());
  world.addModule(std::make_unique<eng::Physics>());
  world.addModule(std::make_unique<eng::AnimationModule>());
  world.addModule(std::make_unique<eng::ParticleModule>());
  world.addModule(std::make_unique<eng::Audio>());
  // The world takes ownership; the returned reference lets the cache folder be set afterwards.
  auto& capture = world.addModule(std::make_unique<eng::Capture>());
  // Without a data folder the cache lives in the system's temporary folder.
  if (app.config().dataDir.empty())
    capture.setCacheDir("/tmp/talverin-cache");
  else
    capture.setDataDir(app.config().dataDir);
  world.addModule(std::make_unique<eng::Resources>());
  world.addModule(std::make_unique<core::GameSession>());
  world.addModule(std::make_unique<eng::Cameras>());
  world.addModule(std::make_unique<eng::UrlOpener>());
  // The cast below yields null for an empty slot or another kind of game services, and the save
  // guard is then skipped.
  auto& local = services::installLocalServices(world, app.config().dataDir, app.config().boardsStore);
  // The boards' bests are saved under the same lock as the store.
  if (auto* games = dynamic_cast<services::LocalGameServices*>(local.gameServices.get()))
    games->setSaveGuard(app.config().maySave);
  services::installLocalAds(world, app.config().dataDir, content::makeAdScreens(world));
  services::installLocalRatePopup(world);
  services::installLocalSafeArea(world);
  // A fixed start moment keeps runs without a data folder reproducible.
  auto& s = platform::services(world);
  // Assigning to the slot destroys any clock it held, so keep no reference to an earlier one
  // across this call.
  if (app.config().simulatedClock)
    s.clock = std::make_unique<services::SimulatedClock>(world, app.config().clockStartUtcTicks);
  else
    s.clock = std::make_unique<services::SystemClock>();
  s.shareSheet = std::make_unique<services::RecordingShareSheet>();
}

}  // namespace app
