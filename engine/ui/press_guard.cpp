/*
 * Checks the object and its ancestors; one enabled guard that is not yet open blocks the press.
 */
#include "engine/ui/press_guard.h"

namespace eng::ui {

bool pressOpen(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (const PressGuard* guard = o->getComponent<PressGuard>(); guard && guard->enabled() && !guard->open())
      return false;
  return true;
}

}  // namespace eng::ui
