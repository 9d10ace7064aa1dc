// Operations of the controller whose full behaviour comes with the round
// steps, outfit, money display, reward wheels and rewarded-video code.
// Until then each does the least the screen flow needs.
#include "core/saved_state.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "run/game_controller.h"

void GameController::onUpdate() {}
// The step's stack, guillotine and indicators come with the round steps; the progression start is reported
// now.
void GameController::InitRoundStep() {
  if (auto* analytics = platform::services(world()).analytics.get())
    analytics->progressionEvent(platform::ProgressionStatus::Start, "Game",
                                "Stage" + std::to_string(_roundStep));
}
void GameController::ResetWearables() {}
void GameController::ResetArmReferences() {}

// The celebration itself comes with the reward wheels; it ends on the menu.
void GameController::AnimNewTier() { DisplayMainMenu(true); }

// Stores the balance and shows it; the count-up animation comes with the money display.
void GameController::onMoneyChanged() {
  if (!currentMoney) return;
  keys::currentMoney.write(world().prefs(), currentMoney->Value());
  if (topMoneyText) topMoneyText->text = formatMoney(currentMoney->Value());
}

void GameController::OnRewardedVideoComplete() {}
void GameController::OnRewardedVideoCanceled() {}
