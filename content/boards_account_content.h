// The player's account card on the shared boards (ui/boards_account.h).
#pragma once
#include "engine/core/world.h"

namespace ui {
class BoardsAccount;
}  // namespace ui

namespace content {

ui::BoardsAccount& buildBoardsAccount(eng::World& w, eng::Object& parent);

}  // namespace content
