#include "ui/boards_ui.h"

#include "engine/ui/text.h"
#include "platform/services.h"

namespace boards_ui {

platform::PublicBoards* publicBoards(eng::World& world) {
  auto* services = world.findModule<platform::Services>();
  return services ? services->publicBoards.get() : nullptr;
}

void setText(const eng::Ref<eng::ui::Text>& text, std::string words) {
  if (text) text->text = std::move(words);
}

}  // namespace boards_ui
