// Lookups over the shown UI for tools: the headless runner's click verb,
// its control list and its dump of the texts on screen.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class World;
class Object;
}  // namespace eng

namespace eng::ui {

class Button;
class Text;

// Whether the object's path ("Root/Child/Name") is nameOrPath or ends with
// "/" + nameOrPath; a plain name thus matches the object's own name.
bool pathMatches(const Object& object, std::string_view nameOrPath);

// The first shown button, in hierarchy order, whose path matches; it may be
// disabled or not interactable. Null when none matches.
Button* findButton(const World& world, std::string_view nameOrPath);

// Every shown button that a tap could click, in hierarchy order.
void clickableButtons(const World& world, std::vector<Button*>& out);

struct ShownText {
  std::string path;
  const Text* text;
};
// Every enabled, non-empty text on screen, in drawing order.
void visibleTexts(const World& world, std::vector<ShownText>& out);

}  // namespace eng::ui
