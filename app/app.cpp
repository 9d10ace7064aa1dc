#include "app/app.h"

#include "app/install.h"
#include "content/content.h"
#include "engine/core/prefs_file.h"
#include "publisher/ads/is_controller.h"
#include "publisher/kit/kit_state.h"

namespace app {

using UPM::ZentropeStarterKit::KitState;

App::App(AppConfig config) : config_(std::move(config)) {
  eng::WorldConfig wc;
  wc.seed = config_.seed;
  if (!config_.dataDir.empty()) {
    auto store = std::make_shared<eng::FilePrefsBackend>(config_.dataDir);
    if (config_.maySave) store->setSaveGuard(config_.maySave);
    wc.prefsBackend = std::move(store);
  }
  world_ = std::make_unique<eng::World>(wc);
  // The publisher kit's state is this world's from the start, so everything the app wires and
  // subscribes to the kit while it starts reaches this app's kit.
  UPM::ZentropeStarterKit::KitState::of(*world_);
  world_->screen().setSize(config_.screenWidth, config_.screenHeight);
  installEngineModules(*this);
  for (auto& probe : content::registerContent(*world_, config_.askConsentAtFirstLaunch))
    addStateProbe(std::move(probe));
  if (config_.beforeStart) config_.beforeStart(*world_);
  world_->scenes().activate(*world_, 0);
}

App::~App() = default;

void App::frame(float dt) {
  KitState::Running running(KitState::of(*world_));
  world_->tick(dt);
}

void App::setPaused(bool paused) {
  KitState::Running running(KitState::of(*world_));
  if (paused) world_->prefs().save();
  // The ad service hears it through the ad controller on the global manager.
  if (auto* ads = world_->findComponent<publisher::ISController>()) ads->OnApplicationPause(paused);
}

eng::Json App::state() {
  eng::Json s = eng::Json::object();
  // Probes share one object and run in the order they were added.
  for (auto& probe : probes_) probe(*world_, s);
  return s;
}

}  // namespace app
