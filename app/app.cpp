#include "app/app.h"

#include "app/install.h"
#include "app/process_state.h"
#include "content/content.h"
#include "engine/core/prefs_file.h"
#include "publisher/ads/is_controller.h"

namespace app {

App::App(AppConfig config) : config_(std::move(config)) {
  resetProcessState();
  eng::WorldConfig wc;
  wc.seed = config_.seed;
  if (!config_.dataDir.empty()) wc.prefsBackend = std::make_shared<eng::FilePrefsBackend>(config_.dataDir);
  world_ = std::make_unique<eng::World>(wc);
  world_->screen().setSize(config_.screenWidth, config_.screenHeight);
  installEngineModules(*this);
  for (auto& probe : content::registerContent(*world_, config_.askConsentAtFirstLaunch))
    addStateProbe(std::move(probe));
  if (config_.beforeStart) config_.beforeStart(*world_);
  world_->scenes().activate(*world_, 0);
}

App::~App() = default;

void App::setPaused(bool paused) {
  if (paused) world_->prefs().save();
  // The ad service hears it through the ad controller on the global manager.
  if (auto* ads = world_->findComponent<ISController>()) ads->OnApplicationPause(paused);
}

eng::Json App::state() {
  eng::Json s = eng::Json::object();
  for (auto& probe : probes_) probe(*world_, s);
  return s;
}

}  // namespace app
