/*
 * Each lookup is a filter over forEachShown(), so hidden objects are never reported. The list
 * functions append to the caller's vector without clearing it.
 */
#include "engine/ui/ui_queries.h"

#include "engine/ui/button.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/text.h"

namespace eng::ui {

// Compares from the end, one name per level: for "Menu/Play", "Play" is cut off at the object,
// then the slash, then "Menu" at its parent, which empties the rest and matches. A path reaching
// above the root fails.
bool pathMatches(const Object& object, std::string_view nameOrPath) {
  const Object* o = &object;
  std::string_view rest = nameOrPath;
  while (o) {
    const std::string& name = o->name();
    if (rest.size() < name.size() || rest.substr(rest.size() - name.size()) != name) return false;
    rest.remove_suffix(name.size());
    if (rest.empty()) return true;
    if (rest.back() != '/') return false;
    rest.remove_suffix(1);
    o = o->parent();
  }
  return false;
}

Button* findButton(const World& world, std::string_view nameOrPath) {
  Button* found = nullptr;
  forEachShown(world, [&](Object& object, const Canvas&) {
    // A matching object without a Button leaves found null, so the search goes on to later
    // matches.
    if (found || !pathMatches(object, nameOrPath)) return;
    found = object.getComponent<Button>();
  });
  return found;
}

void clickableButtons(const World& world, std::vector<Button*>& out) {
  forEachShown(world, [&](Object& object, const Canvas&) {
    Button* button = object.getComponent<Button>();
    if (button && button->acceptsPress()) out.push_back(button);
  });
}

void visibleTexts(const World& world, std::vector<ShownText>& out) {
  forEachShown(world, [&](Object& object, const Canvas&) {
    const Text* text = object.getComponent<Text>();
    if (text && text->isActiveAndEnabled() && !text->text.empty()) out.push_back({object.path(), text});
  });
}

}  // namespace eng::ui
