// Every outside service the game reaches, installed in the world by the app.
// Game code gets them with platform::services(world).
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/module.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/camera_shake.h"
#include "platform/clock.h"
#include "platform/game_services.h"
#include "platform/haptics.h"
#include "platform/public_boards.h"
#include "platform/rate_popup.h"
#include "platform/safe_area.h"
#include "platform/share_sheet.h"
#include "platform/social.h"

namespace eng {
class World;
}

namespace platform {

class Services : public eng::Module {
 public:
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<SocialSdk> social;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<CameraShake> cameraShake;
  std::unique_ptr<ShareSheet> shareSheet;
  std::unique_ptr<AdMediation> ads;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<RatePopup> ratePopup;
  std::unique_ptr<SafeArea> safeArea;
  // Only with a boards server configured; shared with the front end, which outlives the world.
  std::shared_ptr<PublicBoards> publicBoards;

  // Stand-ins that deliver notifications between frames or animate register here.
  void addFrameHook(std::function<void(eng::World&)> hook) { frameHooks_.push_back(std::move(hook)); }
  void onFrameEnd(eng::World& world) override {
    for (auto& h : frameHooks_) h(world);
  }

 private:
  std::vector<std::function<void(eng::World&)>> frameHooks_;
};

Services& services(eng::World& world);

}  // namespace platform
