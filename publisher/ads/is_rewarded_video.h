// The rewarded-video placement: plays a video on request and tells whether the reward was earned.
#pragma once
#include "core/action_list.h"
#include "engine/core/world.h"
#include "platform/ad_mediation.h"

namespace publisher {

class IS_RewardedVideo : public eng::ComponentOf<IS_RewardedVideo> {
 public:
  bool showDebug = false;
  bool isCompleted = false;
  // Exactly one of these follows each completed request.
  core::ActionList onCompleted;
  core::ActionList onCanceled;

  void onCreate() override;
  // Plays a video if one is available, else cancels at once (inside this call).
  // A show that fails after it started is answered as not rewarded.
  void Show();

 private:
  // Where the latest show stands: playing, or already answered by its failure
  // (a close that still follows it must not answer a second time).
  enum class ShowState { Idle, Showing, AnsweredByFailure };

  void debug(const std::string& line) const;
  void onVideoClosed();
  void onShowFailed(const platform::AdError& error);
  ShowState _showState = ShowState::Idle;
};

}  // namespace publisher
