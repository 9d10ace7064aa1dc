// The ad mediation service on this device. It fills a bottom banner, loads
// interstitials (ready after a load time, or failing without fill), keeps a
// rewarded video available, and shows full-screen ads as screens of the game
// with a countdown and a close control. Every notification is queued and
// delivered between frames from the services' frame hook, never inside the
// call that caused it: a show opens at the next frame end.
//
// Fill, availability, timings and failures come from <dataDir>/ads.json and
// can be changed at run time (tests, the headless script's "ads" verbs).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_mediation.h"
#include "services/ad_view.h"

namespace eng {
class World;
}

namespace services {

struct LocalAdsConfig {
  bool interstitialFill = true;
  bool rewardedAvailable = true;
  bool bannerFill = true;
  float loadSeconds = 1;
  float interstitialSeconds = 5;
  float rewardedSeconds = 15;
  // Every show fails once it has started.
  bool failShow = false;

  // The settings of a JSON object text. Bad entries are logged and keep their
  // defaults; a text that is not a JSON object gives the defaults.
  static LocalAdsConfig parse(std::string_view text);
  // <dataDir>/ads.json; the defaults when there is no folder or no file.
  static LocalAdsConfig load(const std::string& dataDir);
};

class LocalAds : public platform::AdMediation {
 public:
  // Error codes of the load and show failures.
  static constexpr int kNotInitialized = 508;
  static constexpr int kNoFill = 509;
  static constexpr int kNothingToShow = 510;
  static constexpr int kAlreadyShowing = 511;
  static constexpr int kShowFailed = 520;
  static constexpr int kBannerNoFill = 606;

  // The reward a watched video reports.
  static constexpr const char* kPlacement = "DefaultRewardedVideo";
  static constexpr const char* kRewardName = "Virtual Item";
  static constexpr int kRewardAmount = 1;

  LocalAds(LocalAdsConfig config, std::unique_ptr<AdView> view);
  ~LocalAds() override;
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;

  void enableClientCallbacks() override { clientCallbacks_ = true; }
  std::string advertisingId() const override;
  void validateIntegration() override;
  void initialize(std::string_view appKey) override;
  void setConsent(bool consent) override;
  void onApplicationPause(bool paused) override;
  void loadBanner() override;
  void loadInterstitial() override;
  bool isInterstitialReady() const override;
  void showInterstitial() override;
  bool isRewardedVideoAvailable() const override;
  void showRewardedVideo() override;
  void setBannerEvents(platform::BannerEvents events) override { banner_ = std::move(events); }
  void setInterstitialEvents(platform::InterstitialEvents events) override {
    interstitial_ = std::move(events);
  }
  void setRewardedVideoEvents(platform::RewardedVideoEvents events) override {
    rewarded_ = std::move(events);
  }

  // Between frames: moves loads and the shown ad on by this frame's unscaled
  // time, then delivers what was queued before. Nothing moves while paused.
  void frameEnd(eng::World& world);
  // Alive while this service is; the frame hook checks it.
  std::weak_ptr<int> lifetime() const { return lifetime_; }

  // Run-time switches. Fill off drops a loaded interstitial and fails the
  // loads; back on, a request that found no fill is loaded again.
  void setInterstitialFill(bool fill);
  // Off: no video is available from now on. On: one loads in the load time.
  void setRewardedAvailable(bool available);
  // Timings and failures of later loads and shows; the fills as above.
  void setConfig(const LocalAdsConfig& config);
  const LocalAdsConfig& config() const { return config_; }
  // The next show fails after it has started.
  void failNextShow() { failNext_ = true; }
  // The shown rewarded video runs to its end at this frame end; false when none is shown.
  bool watchToEnd();
  // Closes the shown ad early, as its close control does; false when none is shown.
  bool closeShown();

  bool initialized() const { return initialized_; }
  bool clientCallbacks() const { return clientCallbacks_; }
  bool paused() const { return paused_; }
  std::optional<bool> consent() const { return consent_; }
  bool bannerShown() const;
  std::optional<FullScreenAd> shownAd() const;
  float secondsLeft() const;
  // Names of the notifications delivered, oldest first (the latest few hundred):
  // "interstitial.opened", "rewarded.rewarded", "banner.loadFailed 606", ...
  const std::deque<std::string>& delivered() const { return delivered_; }
  void clearDelivered() { delivered_.clear(); }
  AdView* view() const { return view_.get(); }

 private:
  enum class Slot { Idle, Loading, Ready, NoFill };
  struct Loader {
    Slot state = Slot::Idle;
    float left = 0;
  };
  enum class Phase { Opening, Running, Failing };
  struct Shown {
    FullScreenAd kind;
    Phase phase;
    float total;
    float left;
    bool fails = false;
    bool closeRequested = false;
  };

  void queue(std::string name, std::function<void()> call);
  void startLoad(Loader& loader) const;
  void advanceLoads(float dt);
  void advanceShown(float dt);
  void openShown();
  void finishShown(bool watched);
  void failShown();
  void startShow(FullScreenAd kind);
  void maybeLoadRewarded();
  void queueInterstitialShowFailed(int code, const std::string& description);
  void queueRewardedShowFailed(int code, const std::string& description);

  LocalAdsConfig config_;
  std::unique_ptr<AdView> view_;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
  platform::BannerEvents banner_;
  platform::InterstitialEvents interstitial_;
  platform::RewardedVideoEvents rewarded_;
  Loader bannerLoad_, interstitialLoad_, rewardedLoad_;
  std::optional<Shown> shown_;
  struct Notice {
    std::string name;
    std::function<void()> call;
  };
  std::vector<Notice> pending_;
  std::deque<std::string> delivered_;
  std::optional<bool> consent_;
  std::string appKey_;
  bool clientCallbacks_ = false;
  bool initialized_ = false;
  bool paused_ = false;
  bool failNext_ = false;
};

// Creates the service from <dataDir>/ads.json, with its frame hook, as the
// world's ad mediation service.
LocalAds& installLocalAds(eng::World& world, const std::string& dataDir, std::unique_ptr<AdView> view);

}  // namespace services
