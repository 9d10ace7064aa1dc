// A component's place in its module's list. Copies of a component start
// unregistered, so copying a live or template component never shares a slot.
#pragma once

namespace eng {

struct ModuleSlot {
  int index = -1;
  ModuleSlot() = default;
  ModuleSlot(const ModuleSlot&) {}
  ModuleSlot& operator=(const ModuleSlot&) { return *this; }
  bool registered() const { return index >= 0; }
};

}  // namespace eng
