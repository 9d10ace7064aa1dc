/*
 * Finds the boards through the world's Services module, giving null when either is missing.
 */
#include "ui/boards_ui.h"

#include "platform/services.h"

namespace ui::boards_ui {

platform::PublicBoards* publicBoards(eng::World& world) {
  auto* services = world.findModule<platform::Services>();
  return services ? services->publicBoards.get() : nullptr;
}

}  // namespace ui::boards_ui
