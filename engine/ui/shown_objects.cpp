/*
 * Climbs from the object to its root; one disabled canvas on the way hides it, and so does having
 * none.
 */
#include "engine/ui/shown_objects.h"

namespace eng::ui {

bool isShown(const Object& object) {
  if (!object.activeInHierarchy()) return false;
  bool onCanvas = false;
  for (const Object* o = &object; o; o = o->parent()) {
    if (const Canvas* canvas = o->getComponent<Canvas>()) {
      if (!canvas->enabled()) return false;
      onCanvas = true;
    }
  }
  return onCanvas;
}

}  // namespace eng::ui
