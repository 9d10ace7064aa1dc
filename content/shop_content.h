// The shop's scene content: the strip of pages with their items (from the
// catalogue) and the template tile, the default pieces, the locked look, and
// the shop screen's controls, all wired to the scene's ShopManager. The game
// scene's controller, shop screen, trophy room and camera must exist.
#pragma once
#include "engine/core/world.h"

namespace run {
class GameController;
}  // namespace run

namespace content {

void buildShop(eng::World& w, run::GameController& gc);

}  // namespace content
