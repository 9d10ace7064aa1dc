// Asking for a rewarded video, what it pays when it completes, and the
// fallback when it does not, for every kind of request the controller makes.
#include <cstdint>

#include "engine/particles/particle_system.h"
#include "platform/services.h"
#include "publisher/ads/is_rewarded_video.h"
#include "publisher/global_manager.h"
#include "run/collaborators.h"
#include "run/cut_revive.h"
#include "run/game_controller.h"
#include "run/money_display.h"
#include "run/reward_wheels.h"
#include "run/run_helpers.h"
#include "run/run_tuning.h"

namespace run {

namespace {

// Used for the log line only. The switch has no default, so a value outside the enum falls through
// to "UNKNOWN".
const char* requestName(GameController::RewardedAdsRequest r) {
  switch (r) {
    case GameController::RewardedAdsRequest::REVIVE:
      return "REVIVE";
    case GameController::RewardedAdsRequest::COLLECT_DOUBLE:
      return "COLLECT_DOUBLE";
    case GameController::RewardedAdsRequest::GET_MONEY:
      return "GET_MONEY";
    case GameController::RewardedAdsRequest::NEW_MISSION:
      return "NEW_MISSION";
    case GameController::RewardedAdsRequest::REPLAYBOSSWHEEL:
      return "REPLAYBOSSWHEEL";
  }
  return "UNKNOWN";
}

}  // namespace

// One request is pending at a time: it sits in currentRewardedAdsRequest, and both outcome
// handlers below switch on it, so a new request replaces the previous one. Without a placement the
// cancel handler runs before this method returns.
void GameController::askForVideo(RewardedAdsRequest request) {
  if (auto* analytics = platform::services(world()).analytics.get())
    analytics->designEvent("VideoAds:Accept");
  // Recorded before asking: the placement may answer inside Show().
  currentRewardedAdsRequest = request;
  if (_globalManager && _globalManager->isRewardedVideo)
    _globalManager->isRewardedVideo->Show();
  else
    OnRewardedVideoCanceled();  // no placement: as a video that is not available
}

void GameController::OnRewardedVideoComplete() {
  eng::Log::info(std::string("Reward video completed : ") + requestName(currentRewardedAdsRequest));
  switch (currentRewardedAdsRequest) {
    case RewardedAdsRequest::REVIVE:
      if (cutRevive_) {
        cutRevive_->SkipRevive();
        cutRevive_->Revive();
      }
      break;
    case RewardedAdsRequest::COLLECT_DOUBLE:
      runState().score = runState().score > INT32_MAX / 2 ? INT32_MAX : 2 * runState().score;
      if (cutRevive_) cutRevive_->CollectMoney(true);
      break;
    case RewardedAdsRequest::GET_MONEY:
      if (money_) money_->moveBurst({1.5f, 5.35f, -13.3f});
      MoveCollectedMoneySpot({-20, 9, 6.5f});
      run::giveMoney(*this, tuning::kShopMoneyReward);
      break;
    case RewardedAdsRequest::NEW_MISSION:
      run::resetMissions(*this);
      break;
    case RewardedAdsRequest::REPLAYBOSSWHEEL:
      if (wheels_) wheels_->replayPaid();
      break;
  }
}

void GameController::OnRewardedVideoCanceled() {
  switch (currentRewardedAdsRequest) {
    case RewardedAdsRequest::REVIVE:
      if (cutRevive_) cutRevive_->ReviveToGameover();
      break;
    case RewardedAdsRequest::COLLECT_DOUBLE:
      if (cutRevive_) cutRevive_->CollectMoney(true);  // paid once
      break;
    case RewardedAdsRequest::REPLAYBOSSWHEEL:
      if (wheels_) wheels_->BossWheel_Dismiss();
      break;
    case RewardedAdsRequest::GET_MONEY:
    case RewardedAdsRequest::NEW_MISSION:
      break;
  }
}

void GameController::AcceptGetMoney() {
  askForVideo(RewardedAdsRequest::GET_MONEY);
  // Tested right after asking, with the money stored before any reward.
  run::refreshShopBuyButton(*this);
}

void GameController::AcceptNewMissions() { askForVideo(RewardedAdsRequest::NEW_MISSION); }

}  // namespace run
