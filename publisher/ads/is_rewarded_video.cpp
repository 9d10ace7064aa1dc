#include "publisher/ads/is_rewarded_video.h"

#include "platform/services.h"
#include "publisher/ads/is_interstitial.h"

void IS_RewardedVideo::debug(const std::string& line) const {
  if (showDebug) eng::Log::info("ads: rewarded video " + line);
}

void IS_RewardedVideo::onCreate() {
  auto* ads = platform::services(world()).ads.get();
  if (!ads) return;
  platform::RewardedVideoEvents e;
  e.opened = [this] { debug("opened"); };
  e.closed = [this] { onVideoClosed(); };
  e.availabilityChanged = [this](bool available) { debug(available ? "available" : "unavailable"); };
  e.started = [this] { debug("started"); };
  e.ended = [this] { debug("ended"); };
  e.rewarded = [this](const platform::AdReward& r) {
    debug("rewarded " + r.rewardName + " x" + std::to_string(r.amount));
    isCompleted = true;
    IS_Interstitial::UpdateAdTimestamp(world());
  };
  e.showFailed = [this](const platform::AdError& err) {
    debug("show failed: " + std::to_string(err.code) + " " + err.description);
  };
  e.clicked = [this](const std::string& placement) { debug("clicked " + placement); };
  ads->setRewardedVideoEvents(std::move(e));
}

void IS_RewardedVideo::Show() {
  auto* ads = platform::services(world()).ads.get();
  if (ads && ads->isRewardedVideoAvailable()) {
    ads->showRewardedVideo();
    return;
  }
  onCanceled.invoke();
}

void IS_RewardedVideo::onVideoClosed() {
  debug("closed");
  if (isCompleted)
    onCompleted.invoke();
  else
    onCanceled.invoke();
  isCompleted = false;
}
