// The interstitial placement: a full-screen ad after a run, paced by the remote "inter_timer".
#pragma once
#include <cstdint>

#include "core/action_list.h"
#include "engine/core/world.h"
#include "platform/ad_mediation.h"

namespace publisher {

class IS_Interstitial : public eng::ComponentOf<IS_Interstitial> {
 public:
  bool showDebug = false;
  // Called when the interstitial step is over, whether an ad showed, failed to show or not.
  core::ActionList onClosed;

  void onCreate() override;
  void Load();
  // Shows a ready interstitial, else calls onClosed at once (inside this call).
  // A show that fails after it started ends the step as a close does.
  void Show();
  // The pacing test: seconds since the last ad at least the remote interval (30 by default).
  static bool CanShowAds(eng::World& world);
  static void UpdateAdTimestamp(eng::World& world);
  // The interval from the remote value "inter_timer", else 30.
  static int intervalSeconds(eng::World& world);

 private:
  // Where the latest show stands: playing, or already ended by its failure
  // (a close that still follows it must not end the step a second time).
  enum class ShowState { Idle, Showing, EndedByFailure };

  void debug(const std::string& line) const;
  void onAdClosed();
  void onShowFailed(const platform::AdError& error);
  ShowState _showState = ShowState::Idle;
};

}  // namespace publisher
