/*
 * Registers its handlers with the ad service at creation and turns the callbacks of a show into
 * onCompleted or onCanceled. The reward callback only sets isCompleted; the close callback reads
 * that flag to pick the list, then clears it. _showState ties a failed show to a close that may
 * still follow it.
 */
#include "publisher/ads/is_rewarded_video.h"

#include "platform/services.h"
#include "publisher/ads/is_interstitial.h"

namespace publisher {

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
    // A rewarded video also restarts the interstitial's pacing interval, so CanShowAds counts from
    // this moment.
    IS_Interstitial::UpdateAdTimestamp(world());
  };
  e.showFailed = [this](const platform::AdError& err) { onShowFailed(err); };
  e.clicked = [this](const std::string& placement) { debug("clicked " + placement); };
  ads->setRewardedVideoEvents(std::move(e));
}

void IS_RewardedVideo::Show() {
  auto* ads = platform::services(world()).ads.get();
  if (ads && ads->isRewardedVideoAvailable()) {
    // Set before the call, so a failure reported from inside showRewardedVideo already finds
    // Showing and gets answered.
    _showState = ShowState::Showing;
    ads->showRewardedVideo();
    return;
  }
  onCanceled.invoke();
}

void IS_RewardedVideo::onShowFailed(const platform::AdError& err) {
  debug("show failed: " + std::to_string(err.code) + " " + err.description);
  if (_showState != ShowState::Showing) return;
  // The waiting offer is released as if the video closed without its reward.
  _showState = ShowState::AnsweredByFailure;
  onCanceled.invoke();
}

void IS_RewardedVideo::onVideoClosed() {
  debug("closed");
  if (_showState == ShowState::AnsweredByFailure) {
    // The failure already answered this show.
    _showState = ShowState::Idle;
    isCompleted = false;
    return;
  }
  _showState = ShowState::Idle;
  if (isCompleted)
    onCompleted.invoke();
  else
    onCanceled.invoke();
  // Cleared after the lists have run, so listeners can still read isCompleted.
  isCompleted = false;
}

}  // namespace publisher
