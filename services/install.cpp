#include "services/install.h"

#include "engine/core/world.h"
#include "platform/services.h"
#include "services/camera_shaker.h"
#include "services/local_analytics.h"
#include "services/local_game_services.h"
#include "services/small_services.h"

namespace services {

void installLocalServices(eng::World& world, const std::string& dataDir) {
  auto s = std::make_unique<platform::Services>();
  s->analytics = std::make_unique<LocalAnalytics>(dataDir);
  auto games = std::make_unique<LocalGameServices>(dataDir);
  LocalGameServices* gamesPtr = games.get();
  s->gameServices = std::move(games);
  s->social = std::make_unique<LoggingSocialSdk>();
  s->attribution = std::make_unique<LocalAttribution>();
  s->haptics = std::make_unique<RecordingHaptics>();
  auto shaker = std::make_unique<CameraShaker>();
  CameraShaker* shakerPtr = shaker.get();
  s->cameraShake = std::move(shaker);
  // Sign-in answers and the shake are advanced between frames, never inside a component's step.
  s->addFrameHook([gamesPtr](eng::World&) { gamesPtr->deliverPending(); });
  s->addFrameHook([shakerPtr](eng::World& w) { shakerPtr->update(w.time().deltaTime); });
  world.addModule(std::move(s));
}

}  // namespace services
