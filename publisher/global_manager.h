// The one object of a world that survives every scene load: the player's settings,
// the service start-up, the money values and the ad placements' references. The
// first made in a world is that world's; another world has its own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace publisher {

class ISController;
class IS_Interstitial;
class IS_RewardedVideo;

class GlobalManager : public eng::ComponentOf<GlobalManager> {
 public:
  // The world's start-up object, while it lives; none before the first is made.
  static GlobalManager* GetInstance(const eng::World& world);

  int savedGuillotinesInLevel = 2;
  int squareRate = 5;
  bool resetFromGameOver = false;
  bool isBlood = true;
  bool isHaptic = true;
  bool isHoldToGrab = true;
  bool isScreenShake = true;
  bool isSound = true;
  eng::Ref<ISController> _isController;
  eng::Ref<IS_Interstitial> isInterstitial;
  eng::Ref<IS_RewardedVideo> isRewardedVideo;
  bool resetPlayerPref = false;
  // The install-attribution API key: a build setting, never logged.
  static std::string attributionApiKey;

  void onCreate() override;
  void onDestroy() override;
  void Init();
  // The first consent of a run starts attribution (instance, opt in, connect); a refusal starts
  // nothing. Later in the run a refusal opts out at once and a consent waits for the next launch.
  void StartAttribution(bool userOptIn);

 private:
  void readSettings();
  std::uint64_t consentToken_ = 0;
  bool attributionStarted_ = false;  // connected in this run
};

}  // namespace publisher
