#include "publisher/kit/zentrope_sdk_manager.h"

#include "engine/core/world.h"
#include "publisher/promo/message_handler.h"
#include "publisher/promo/zentrope_promo.h"

namespace UPM::ZentropeStarterKit {

ZentropeSdkManager::ZentropeSdkManager(const ZentropeSdkManager& other)
    : SingletonComponent<ZentropeSdkManager>(other),
      delay(other.delay),
      _fetchSquareOnStart(other._fetchSquareOnStart) {}

bool ZentropeSdkManager::isGdprConsent(eng::World& world) {
  return world.prefs().getInt(GDPR_CONSENT_KEY, 0) == 1;
}

GDPROptInStatus ZentropeSdkManager::storedStatus(eng::World& world) {
  if (!world.prefs().hasKey(GDPR_CONSENT_KEY)) return GDPROptInStatus::GDPR_FIRST_LAUNCH;
  return isGdprConsent(world) ? GDPROptInStatus::GDPR_ACCEPTED : GDPROptInStatus::GDPR_REFUSED;
}

void ZentropeSdkManager::OnFirstInit() {
  ZentropeMessageHandler::Create(world());
  // The handler's events belong to the world's kit, which outlives any one
  // manager: each relay checks that this manager is still there.
  eng::Ref<ZentropeSdkManager> self(this);
  gdprRelay_ = ZentropeMessageHandler::onIsGdpr.listen([self](bool optin) {
    if (ZentropeSdkManager* manager = self.get()) manager->GdprOptin(optin);
  });
  loadedRelay_ = ZentropeMessageHandler::onCrossPromoLoaded.listen([self](bool success) {
    if (ZentropeSdkManager* manager = self.get()) manager->OnCrossPromoLoaded(success);
  });
  closedRelay_ = ZentropeMessageHandler::onCrossPromoClosed.listen([self] {
    if (ZentropeSdkManager* manager = self.get()) manager->OnCrossPromoClosed();
  });
}

void ZentropeSdkManager::onStart() {
  // A duplicate waiting for its destroy at the end of the frame does not start.
  if (!isInstance()) return;
  startRoutine(StartRoutine());
}

void ZentropeSdkManager::onDestroy() {
  gdprRelay_.reset();
  loadedRelay_.reset();
  closedRelay_.reset();
}

void ZentropeSdkManager::seedConsentKeys() {
  eng::Prefs& prefs = world().prefs();
  const bool hasCountry = prefs.hasKey(GDPR_COUNTRY_KEY), hasConsent = prefs.hasKey(GDPR_CONSENT_KEY);
  if (hasCountry && hasConsent) return;
  // First launch: outside the consent area, consent given. A key that is
  // already stored keeps its value, so a recorded refusal is never turned
  // into consent.
  if (!hasCountry) prefs.setInt(GDPR_COUNTRY_KEY, 0);
  if (!hasConsent) prefs.setInt(GDPR_CONSENT_KEY, 1);
  prefs.save();
}

eng::Routine ZentropeSdkManager::StartRoutine() {
  if (delay > 0) co_await eng::wait(delay);
  // Where the game shows its own consent page, a first launch waits for the player's answer: nothing
  // is announced, so no ad consent and no attribution, until then.
  if (!world().prefs().hasKey(GDPR_CONSENT_KEY) && ZentropePromo::AsksConsentAtFirstLaunch() &&
      ZentropePromo::ShowGDPR(world()))
    co_await eng::until([this] { return announced_.has_value(); });
  seedConsentKeys();
  // Without a promotion library for this platform the routine ends here
  // (the facade has logged why): no consent is announced in this run.
  if (!ZentropePromo::RequestZentropePromo(world())) co_return;
  GdprOptin(isGdprConsent(world()));
  if (_fetchSquareOnStart) ZentropePromo::FetchSquare(world());
}

void ZentropeSdkManager::GdprOptin(bool optin) {
  eng::Prefs& prefs = world().prefs();
  prefs.setInt(GDPR_CONSENT_KEY, optin ? 1 : 0);
  prefs.save();
  if (announced_ == optin) return;
  announced_ = optin;
  onGdprConsent.raise(optin);
}

void ZentropeSdkManager::OnCrossPromoLoaded(bool success) { onCrossPromoLoaded.raise(success); }

void ZentropeSdkManager::OnCrossPromoClosed() { onCrossPromoClosed.raise(); }

}  // namespace UPM::ZentropeStarterKit
