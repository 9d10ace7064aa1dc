#include "services/install.h"

#include "engine/core/world.h"
#include "platform/services.h"
#include "services/camera_shaker.h"
#include "services/local_analytics.h"
#include "services/local_attribution.h"
#include "services/local_game_services.h"
#include "services/logging_social_sdk.h"
#include "services/recording_haptics.h"

namespace services {

platform::Services& installLocalServices(eng::World& world, const std::string& dataDir,
                                         std::shared_ptr<eng::PrefsBackend> boardsStore) {
  auto s = std::make_unique<platform::Services>();
  s->analytics = std::make_unique<LocalAnalytics>(dataDir);
  auto games = std::make_unique<LocalGameServices>(dataDir, std::move(boardsStore));
  auto shaker = std::make_unique<CameraShaker>();
  // Sign-in answers come between frames, never inside the caller's step; the
  // shake moves with the scaled frame time, so it holds still while paused.
  s->addFrameHook([g = games.get()](eng::World&) { g->deliverPending(); });
  s->addFrameHook([c = shaker.get()](eng::World& w) { c->update(w.time().deltaTime); });
  s->gameServices = std::move(games);
  s->cameraShake = std::move(shaker);
  s->social = std::make_unique<LoggingSocialSdk>();
  s->attribution = std::make_unique<LocalAttribution>();
  s->haptics = std::make_unique<RecordingHaptics>();
  return world.addModule(std::move(s));
}

}  // namespace services
