// What the local ad service shows on screen: the banner strip and the
// full-screen ads. The service decides when; a view (the game's ad screens)
// draws them and reports the player's presses back through AdViewControls.
#pragma once
#include <functional>

namespace services {

enum class FullScreenAd { Interstitial, RewardedVideo };

struct AdViewControls {
  // The close control of the full-screen ad was pressed.
  std::function<void()> closePressed;
  // The banner strip was pressed.
  std::function<void()> bannerPressed;
};

class AdView {
 public:
  virtual ~AdView() = default;
  virtual void setControls(AdViewControls controls) = 0;
  virtual void showBanner(bool shown) = 0;
  virtual bool bannerShown() const = 0;
  // Opens the full-screen ad for the given length in seconds.
  virtual void openFullScreen(FullScreenAd kind, float seconds) = 0;
  virtual void setSecondsLeft(float seconds) = 0;
  virtual void closeFullScreen() = 0;
  virtual bool fullScreenOpen() const = 0;
  // Called every frame end while a full-screen ad is open: the game behind it
  // must take no input, not even from keys.
  virtual void holdInput() = 0;
};

}  // namespace services
