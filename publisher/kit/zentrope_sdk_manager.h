// The publisher kit's scene component. At the start of the application it asks
// the promotion library for its cross-promotion, settles the player's consent
// to data use, stores it and announces it; it relays the cross-promotion's
// load and close notices.
//
// Consent reaches its users through onGdprConsent: the ad service's consent
// forwarder and install attribution subscribe at start-up, before the first
// frame, and hear every later decision (nothing is replayed). The three events
// are the live world's (KitState): a new app starts with no listeners.
#pragma once
#include <optional>
#include <string_view>

#include "engine/core/routine.h"
#include "publisher/kit/kit_event.h"
#include "publisher/kit/singleton_component.h"
#include "publisher/promo/promotion_interface.h"

namespace eng {
class World;
}

namespace UPM::ZentropeStarterKit {

class ZentropeSdkManager : public SingletonComponent<ZentropeSdkManager> {
 public:
  static constexpr std::string_view TypeName = "ZentropeSdkManager";
  static constexpr std::string_view GDPR_COUNTRY_KEY = "gdpr_country";
  static constexpr std::string_view GDPR_CONSENT_KEY = "gdpr_consent";

  // Raised with every consent decision.
  static inline const KitEvent<bool> onGdprConsent;
  // Raised when the cross-promotion reports its load result.
  static inline const KitEvent<bool> onCrossPromoLoaded;
  // Raised when the cross-promotion closes.
  static inline const KitEvent<> onCrossPromoClosed;

  // Scene settings: seconds to wait before the start routine does anything,
  // and whether it also asks for the square cross-promotion.
  float delay = 0;
  bool _fetchSquareOnStart = false;

  ZentropeSdkManager() = default;
  ZentropeSdkManager(const ZentropeSdkManager& other);

  // The stored consent: gdpr_consent is 1 (a missing key reads as 0).
  static bool isGdprConsent(eng::World& world);
  // The player's stored decision as the library reports its status: first launch while none is stored.
  static GDPROptInStatus storedStatus(eng::World& world);

  // Records a consent decision and saves it at once; announces it unless it repeats the decision
  // already announced in this run, so the ad service and attribution hear each decision once.
  void GdprOptin(bool optin);
  void OnCrossPromoLoaded(bool success);
  void OnCrossPromoClosed();

  void onStart() override;
  void onDestroy() override;

 protected:
  void OnFirstInit() override;

 private:
  eng::Routine StartRoutine();
  void seedConsentKeys();

  // The relays from the message handler's events.
  KitEvent<bool>::Subscription gdprRelay_, loadedRelay_;
  KitEvent<>::Subscription closedRelay_;
  std::optional<bool> announced_;  // the last decision raised in this run
};

}  // namespace UPM::ZentropeStarterKit
