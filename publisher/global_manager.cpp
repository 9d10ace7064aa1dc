/*
 * Keeps one GlobalManager per world and starts the platform services from it. onCreate reads the
 * stored settings, then either claims the world's StartupSlot and runs Init, or destroys its own
 * object as a duplicate. Init brings up analytics, game services and ads, counts the launch and
 * subscribes to the kit's consent event, whose decision is passed to StartAttribution. onDestroy
 * gives that subscription back.
 */
#include "publisher/global_manager.h"

#include <limits>

#include "build_settings.h"
#include "core/game_session.h"
#include "core/saved_state.h"
#include "platform/services.h"
#include "publisher/ads/is_controller.h"
#include "publisher/ads/is_interstitial.h"
#include "publisher/ads/is_rewarded_video.h"
#include "publisher/kit/zentrope_sdk_manager.h"

namespace publisher {

namespace keys = core::keys;

std::string GlobalManager::attributionApiKey = build_settings::kAttributionApiKey;

namespace {

// Which start-up object is a world's: kept by the world like any module.
struct StartupSlot : eng::Module {
  // Reads as null once the manager is gone, so a later one can claim the slot; onCreate therefore
  // reuses a slot it finds.
  eng::Ref<GlobalManager> instance;
};

}  // namespace

GlobalManager* GlobalManager::GetInstance(const eng::World& world) {
  const StartupSlot* slot = world.findModule<StartupSlot>();
  return slot ? slot->instance.get() : nullptr;
}

namespace {
// A setting stored as 0/1; when absent, drawn at random for this launch and not stored.
bool randomDefaultSetting(eng::World& world, const char* key) {
  // A stored number other than 1 counts as off.
  if (world.prefs().hasKey(key)) return world.prefs().getInt(key) == 1;
  return world.random().range(0, 2) == 1;
}
}  // namespace

void GlobalManager::readSettings() {
  auto& prefs = world().prefs();
  isBlood = keys::isBlood.isOn(prefs);
  isHaptic = keys::isHaptic.isOn(prefs);
  isSound = keys::isSound.isOn(prefs);
  isHoldToGrab = randomDefaultSetting(world(), keys::isHoldToGrab);
  isScreenShake = randomDefaultSetting(world(), keys::isScreenShake);
}

void GlobalManager::onCreate() {
  // The wipe comes before readSettings and Init, so both the settings and the launch count are
  // read from emptied preferences.
  if (resetPlayerPref) {
    world().prefs().deleteAll();
    resetPlayerPref = false;
  }
  readSettings();
  // Runs for a duplicate too, with the value it has just read.
  if (auto* haptics = platform::services(world()).haptics.get()) haptics->enabled = isHaptic;
  if (!GetInstance(world())) {
    world().dontDestroyOnLoad(object());
    StartupSlot* slot = world().findModule<StartupSlot>();
    if (!slot) slot = &world().addModule(std::make_unique<StartupSlot>());
    slot->instance = this;
    object().setName(object().name() + "Locked");
    Init();
  } else {
    world().destroy(object());
  }
  resetFromGameOver = false;
}

void GlobalManager::onDestroy() {
  // A duplicate skips Init, so its token is still 0 and nothing is unsubscribed.
  if (consentToken_) UPM::ZentropeStarterKit::ZentropeSdkManager::onGdprConsent.unsubscribe(consentToken_);
}

void GlobalManager::Init() {
  auto& s = platform::services(world());
  world().time().targetFrameRate = 60;
  if (s.analytics) s.analytics->initialize();
  if (auto* games = s.gameServices.get()) {
    games->activate();
    // Only a failed sign-in falls back to the default set-up. The callback activates the service
    // again but does not repeat the sign-in.
    games->signIn([games](bool signedIn) {
      if (signedIn) return;
      games->initializeDefault();
      games->setDebugLog(true);
      games->activate();
    });
  }
  _isController = getComponent<ISController>();
  if (_isController) _isController->InitIS();
  isInterstitial = getComponent<IS_Interstitial>();
  isRewardedVideo = getComponent<IS_RewardedVideo>();

  // A count already at the top (damaged or edited data) stays there rather than wrapping.
  const int stored = keys::launchCount.read(world().prefs());
  const int launches = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
  keys::launchCount.write(world().prefs(), launches);
  world().prefs().save();
  if (s.analytics) {
    // Reports the count just written: a stored 4 is sent as GameLaunchCount:5.
    s.analytics->designEvent("GameLaunchCount:" + std::to_string(launches));
    // Reports the variant this launch starts with, including one drawn at random because nothing
    // was stored.
    s.analytics->designEvent(std::string("ABTest:Gameplay:") + (isHoldToGrab ? "Hold" : "Tap"));
    s.analytics->designEvent(std::string("ABTest:ScreenShake:") + (isScreenShake ? "True" : "False"));
  }
  if (auto* social = s.social.get()) {
    if (social->isInitialized())
      social->activateApp();
    else
      social->initialize([social] { social->activateApp(); });
  }
  squareRate = platform::remoteInteger(s.analytics.get(), "square_rate").value_or(5);
  core::gameSession(world()).wallet.load();
  eng::Ref<GlobalManager> self = this;
  // The callback holds a Ref instead of a plain pointer, so a decision announced after the manager
  // is gone does nothing.
  consentToken_ = UPM::ZentropeStarterKit::ZentropeSdkManager::onGdprConsent.subscribe([self](bool optIn) {
    if (self) self->StartAttribution(optIn);
  });
}

void GlobalManager::StartAttribution(bool userOptIn) {
  eng::Log::info(std::string("attribution: the player ") + (userOptIn ? "opted in" : "opted out"));
  auto* attribution = platform::services(world()).attribution.get();
  if (!attribution) return;
  if (attributionStarted_) {
    // A later decision in the same run: a refusal stops attribution at once; a consent given
    // after a refusal starts it from the next launch.
    if (userOptIn)
      eng::Log::info("attribution: the consent takes effect from the next launch");
    else
      attribution->optOut();
    return;
  }
  // A refusal starts nothing: no instance, no connection.
  if (!userOptIn) return;
  attribution->useApiKey(attributionApiKey);
  attribution->optIn();
  attribution->connect();
  // Set only here, so a refusal that comes first leaves it false and a later consent in the same
  // run still connects. It is not cleared by an opt-out: consent, refusal, consent gives one
  // connect, one optOut and then just a log line.
  attributionStarted_ = true;
}

}  // namespace publisher
