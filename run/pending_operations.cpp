// Operations of the controller whose full behaviour comes with the outfit and
// the reward wheels. Until then each does the least the run needs.
#include "run/game_controller.h"

void GameController::ResetWearables() {}
void GameController::ResetArmReferences() {}
// The revive dresses the hand again through this; the outfit rebuilds the piece.
void GameController::ResetItem(ShopItem::Type) {}

// The celebration itself comes with the reward wheels; it ends on the menu.
void GameController::AnimNewTier() { DisplayMainMenu(true); }

// The boss wheel opens after a cleared boss step; until it exists the run goes on.
void GameController::ShowBossWheel() {}
void GameController::BossWheel_Dismiss() {}
