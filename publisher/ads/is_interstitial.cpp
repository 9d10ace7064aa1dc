#include "publisher/ads/is_interstitial.h"

#include "core/game_session.h"
#include "platform/services.h"

namespace publisher {

namespace {
// Without a clock both times are 0, so CanShowAds refuses for any interval above zero.
std::int64_t nowTicks(eng::World& world) {
  auto* clock = platform::services(world).clock.get();
  return clock ? clock->localTicks() : 0;
}
}  // namespace

void IS_Interstitial::debug(const std::string& line) const {
  if (showDebug) eng::Log::info("ads: interstitial " + line);
}

void IS_Interstitial::onCreate() {
  // The pacing interval counts from start-up.
  UpdateAdTimestamp(world());
  auto* ads = platform::services(world()).ads.get();
  if (!ads) return;
  platform::InterstitialEvents e;
  e.ready = [this] { debug("ready"); };
  e.loadFailed = [this](const platform::AdError& err) {
    debug("load failed: " + std::to_string(err.code) + " " + err.description);
  };
  e.showSucceeded = [this] { debug("show succeeded"); };
  e.showFailed = [this](const platform::AdError& err) { onShowFailed(err); };
  e.clicked = [this] { debug("clicked"); };
  e.opened = [this] { debug("opened"); };
  e.closed = [this] { onAdClosed(); };
  e.rewarded = [this] { debug("rewarded"); };
  ads->setInterstitialEvents(std::move(e));
  // Asked for last, so the handlers are in place for the first result.
  Load();
}

void IS_Interstitial::Load() {
  if (auto* ads = platform::services(world()).ads.get()) ads->loadInterstitial();
}

void IS_Interstitial::Show() {
  auto* ads = platform::services(world()).ads.get();
  if (ads && ads->isInterstitialReady()) {
    // Set before the call, because onShowFailed only logs a failure that arrives while the state
    // is not Showing.
    _showState = ShowState::Showing;
    ads->showInterstitial();
    return;
  }
  onClosed.invoke();
}

void IS_Interstitial::onShowFailed(const platform::AdError& err) {
  debug("show failed: " + std::to_string(err.code) + " " + err.description);
  if (_showState != ShowState::Showing) return;
  // The game goes on as after a close; no ad was seen, so the pacing clock
  // keeps its time, and the used-up ad is replaced.
  _showState = ShowState::EndedByFailure;
  onClosed.invoke();
  Load();
}

void IS_Interstitial::onAdClosed() {
  debug("closed");
  // A failed show has already called onClosed and Load, so its late close only resets the state.
  if (_showState == ShowState::EndedByFailure) {
    _showState = ShowState::Idle;
    return;
  }
  _showState = ShowState::Idle;
  // Stamped before onClosed, so a listener that asks CanShowAds already sees the new time.
  UpdateAdTimestamp(world());
  onClosed.invoke();
  Load();
}

int IS_Interstitial::intervalSeconds(eng::World& world) {
  return platform::remoteInteger(platform::services(world).analytics.get(), "inter_timer").value_or(30);
}

bool IS_Interstitial::CanShowAds(eng::World& world) {
  // Compared in ticks, so 29.9 s is short of 30 and a clock set back is short of 0.
  std::int64_t elapsed = nowTicks(world) - core::gameSession(world).lastAdsTime;
  return elapsed >= static_cast<std::int64_t>(intervalSeconds(world)) * platform::kTicksPerSecond;
}

void IS_Interstitial::UpdateAdTimestamp(eng::World& world) {
  core::gameSession(world).lastAdsTime = nowTicks(world);
}

}  // namespace publisher
