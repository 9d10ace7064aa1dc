#include "ui/name_entry.h"

#include "platform/services.h"
#include "ui/text_entry.h"

namespace ui {

void askForName(eng::World& world, TextEntry& entry, std::function<void(std::string)> told) {
  auto* services = world.findModule<platform::Services>();
  if (!services || !services->publicBoards) return;
  std::weak_ptr<platform::PublicBoards> boards = services->publicBoards;
  // The field starts empty, whatever the server answered: what the keys then type must not hang on
  // an answer a replay of the session cannot have.
  entry.Open({kNameTitle, "", kNameHint,
              [](const std::string& name) -> std::optional<std::string> {
                if (platform::validPseudonym(name)) return std::nullopt;
                return std::string(platform::kPseudonymRule);
              },
              [boards, told = std::move(told)](std::string name) {
                auto online = boards.lock();
                if (!online) return;
                online->setPseudonym(std::move(name), [told](bool saved, std::string words) {
                  if (told) told(saved ? std::move(words) : "Your name was not changed: " + words);
                });
              }});
}

}  // namespace ui
