// The player's account card on the shared boards (ui/boards_account.h).
#pragma once
#include "engine/core/world.h"

class BoardsAccount;

namespace content {

BoardsAccount& buildBoardsAccount(eng::World& w, eng::Object& parent);

}  // namespace content
