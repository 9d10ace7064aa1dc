// Operations of the controller whose full behaviour comes with the outfit.
// Until then each does the least the run needs.
#include "run/game_controller.h"

void GameController::ResetWearables() {}
void GameController::ResetArmReferences() {}
// The revive dresses the hand again through this; the outfit rebuilds the piece.
void GameController::ResetItem(ShopItem::Type) {}

// The tier's show-off decoration, as the level bar asks for it; the outfit code takes this over.
void GameController::SetShowOff(int tier) {
  if (tier < 0 || tier >= static_cast<int>(showOffTemplates.size()) || !showOffHolder) return;
  if (eng::Object* shown = showOffHolder->child(0)) world().destroy(*shown);
  if (const auto& decoration = showOffTemplates[static_cast<std::size_t>(tier)])
    _currentShowOff =
        world().instantiate(*decoration, eng::Vec3::zero(), eng::Quat::identity(), showOffHolder.get()).ref();
}
