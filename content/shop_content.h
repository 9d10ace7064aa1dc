// The shop's scene content: the strip of pages with their items (from the
// catalogue) and the template tile, the default pieces, the locked look, and
// the shop screen's controls, all wired to the scene's ShopManager. The game
// scene's controller, shop screen, trophy room and camera must exist.
#pragma once
#include "engine/core/world.h"

class GameController;

namespace content {

void buildShop(eng::World& w, GameController& gc);

}  // namespace content
