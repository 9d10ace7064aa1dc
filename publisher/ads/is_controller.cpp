/*
 * Starts the ad service and passes it the player's consent and the application's pauses. InitIS
 * sets up the callbacks, initializes the service, subscribes to the consent event and then asks
 * for a banner. Without an ad service it stops early, with nothing subscribed.
 */
#include "publisher/ads/is_controller.h"

#include "build_settings.h"
#include "platform/services.h"
#include "publisher/kit/zentrope_sdk_manager.h"

namespace publisher {

std::string ISController::appKey = build_settings::kAdAppKey;

void ISController::debug(const std::string& line) const {
  if (showDebug) eng::Log::info("ads: " + line);
}

void ISController::InitIS() {
  auto* ads = platform::services(world()).ads.get();
  if (!ads) {
    eng::Log::warning("ads: no ad service installed; ads stay off");
    return;
  }
  ads->enableClientCallbacks();
  debug("advertising id " + ads->advertisingId());
  ads->validateIntegration();
  platform::BannerEvents banner;
  banner.loaded = [this] { debug("banner loaded"); };
  banner.loadFailed = [this](const platform::AdError& e) {
    debug("banner load failed: " + std::to_string(e.code) + " " + e.description);
  };
  banner.clicked = [this] { debug("banner clicked"); };
  banner.screenPresented = [this] { debug("banner screen presented"); };
  banner.screenDismissed = [this] { debug("banner screen dismissed"); };
  banner.leftApplication = [this] { debug("banner left application"); };
  // The handlers are in place before the service starts, so that no early banner event is missed.
  ads->setBannerEvents(std::move(banner));
  ads->initialize(appKey);
  // Consent reaches the service whenever the publisher kit decides it.
  eng::Ref<ISController> self = this;
  // The token is kept because onDestroy needs it to end this subscription.
  consentToken_ = UPM::ZentropeStarterKit::ZentropeSdkManager::onGdprConsent.subscribe([self](bool consent) {
    if (self) self->ForwardConsent(consent);
  });
  ads->loadBanner();
}

void ISController::ForwardConsent(bool consent) {
  debug(std::string("consent ") + (consent ? "given" : "refused"));
  if (auto* ads = platform::services(world()).ads.get()) ads->setConsent(consent);
}

// The consent event is static and can outlive this component, so the handler is taken off here; an
// empty token means InitIS never subscribed.
void ISController::onDestroy() {
  if (consentToken_) UPM::ZentropeStarterKit::ZentropeSdkManager::onGdprConsent.unsubscribe(consentToken_);
}

void ISController::OnApplicationPause(bool paused) {
  if (auto* ads = platform::services(world()).ads.get()) ads->onApplicationPause(paused);
}

}  // namespace publisher
