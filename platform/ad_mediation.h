// The ad mediation service: banner, interstitials and rewarded videos.
// Notifications are delivered on the main thread between frames.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct AdError {
  int code = 0;
  std::string description;
};

struct AdReward {
  std::string placement;
  std::string rewardName;
  int amount = 0;
};

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> loadFailed;
  std::function<void()> clicked, screenPresented, screenDismissed, leftApplication;
};

struct InterstitialEvents {
  std::function<void()> ready;
  std::function<void(const AdError&)> loadFailed;
  std::function<void()> showSucceeded;
  std::function<void(const AdError&)> showFailed;
  std::function<void()> clicked, opened, closed, rewarded;
};

struct RewardedVideoEvents {
  std::function<void()> opened, closed;
  std::function<void(bool available)> availabilityChanged;
  std::function<void()> started, ended;
  std::function<void(const AdReward&)> rewarded;
  std::function<void(const AdError&)> showFailed;
  std::function<void(const std::string& placement)> clicked;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;
  virtual void enableClientCallbacks() = 0;
  virtual std::string advertisingId() const = 0;
  virtual void validateIntegration() = 0;
  virtual void initialize(std::string_view appKey) = 0;
  virtual void setConsent(bool consent) = 0;
  virtual void onApplicationPause(bool paused) = 0;
  virtual void loadBanner() = 0;  // standard size, bottom of the screen
  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo() = 0;

  // Subscriptions: one subscriber per kind; a later call replaces the earlier one.
  virtual void setBannerEvents(BannerEvents events) = 0;
  virtual void setInterstitialEvents(InterstitialEvents events) = 0;
  virtual void setRewardedVideoEvents(RewardedVideoEvents events) = 0;
};

}  // namespace platform
