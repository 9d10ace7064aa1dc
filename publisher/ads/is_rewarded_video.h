// The rewarded-video placement: plays a video on request and tells whether the reward was earned.
#pragma once
#include "core/action_list.h"
#include "engine/core/world.h"

class IS_RewardedVideo : public eng::ComponentOf<IS_RewardedVideo> {
 public:
  bool showDebug = false;
  bool isCompleted = false;
  // Exactly one of these follows each completed request.
  ActionList onCompleted;
  ActionList onCanceled;

  void onCreate() override;
  // Plays a video if one is available, else cancels at once (inside this call).
  void Show();

 private:
  void debug(const std::string& line) const;
  void onVideoClosed();
};
