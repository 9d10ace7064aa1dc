// Walks the UI that is on screen: active objects below an enabled root canvas
// with no disabled canvas between, in drawing order (parents before children,
// earlier siblings before later ones; root canvases in hierarchy order).
#pragma once
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace eng::ui {

namespace detail {
template <class Visit>
void walkShown(Object& object, const Canvas* root, Visit& visit) {
  if (!object.activeInHierarchy()) return;
  if (const Canvas* canvas = object.getComponent<Canvas>()) {
    if (!canvas->enabled()) return;
    if (!root) root = canvas;
  }
  if (root) visit(object, *root);
  for (std::size_t i = 0; i < object.childCount(); ++i) walkShown(*object.child(i), root, visit);
}
}  // namespace detail

// visit(Object&, const Canvas& rootCanvas) for every shown UI object.
template <class Visit>
void forEachShown(const World& world, Visit visit) {
  for (Object* root : world.roots()) detail::walkShown(*root, nullptr, visit);
}

// Whether the object is on screen in the sense of forEachShown.
bool isShown(const Object& object);

}  // namespace eng::ui
