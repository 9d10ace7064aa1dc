// The interstitial placement: a full-screen ad after a run, paced by the remote "inter_timer".
#pragma once
#include <cstdint>

#include "core/action_list.h"
#include "engine/core/world.h"

class IS_Interstitial : public eng::ComponentOf<IS_Interstitial> {
 public:
  bool showDebug = false;
  // Called when the interstitial step is over, whether an ad showed or not.
  ActionList onClosed;

  void onCreate() override;
  void Load();
  void Show();
  // The pacing test: seconds since the last ad at least the remote interval (30 by default).
  static bool CanShowAds(eng::World& world);
  static void UpdateAdTimestamp(eng::World& world);
  // When the last interstitial closed or the last reward was earned (wall-clock ticks).
  static std::int64_t lastAdsTime;
  // The interval from the remote value "inter_timer", else 30.
  static int intervalSeconds(eng::World& world);

 private:
  void debug(const std::string& line) const;
  void onAdClosed();
};
