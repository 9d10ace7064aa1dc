// What the boards' screens share: the world's boards (none without a boards server) and setting
// a text through a reference that may be empty.
#pragma once
#include <string>

#include "engine/core/world.h"
#include "platform/public_boards.h"

namespace eng::ui {
class Text;
}

namespace boards_ui {

platform::PublicBoards* publicBoards(eng::World& world);
void setText(const eng::Ref<eng::ui::Text>& text, std::string words);

}  // namespace boards_ui
