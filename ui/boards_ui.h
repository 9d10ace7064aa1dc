// What the boards' screens share: the world's boards, none without a boards server.
#pragma once
#include "engine/core/world.h"
#include "platform/public_boards.h"

namespace ui::boards_ui {

platform::PublicBoards* publicBoards(eng::World& world);

}  // namespace ui::boards_ui
