#include "engine/ui/event_system.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/placement.h"
#include "engine/ui/shown_objects.h"

namespace eng::ui {

bool EventSystem::pressable(const Button& button) {
  return button.acceptsPress() && isShown(button.object());
}

Button* EventSystem::buttonAt(const World& world, Vec2 point) {
  Button* best = nullptr;
  int bestOrder = 0;
  forEachShown(world, [&](Object& object, const Canvas& root) {
    // Later in drawing order is in front, so among equal sort orders the last hit wins.
    if (best && root.sortOrder < bestOrder) return;
    Button* button = object.getComponent<Button>();
    if (!button || !button->acceptsPress()) return;
    if (!screenRect(object).contains(point)) return;
    best = button;
    bestOrder = root.sortOrder;
  });
  return best;
}

bool EventSystem::click(Button& button) {
  if (!pressable(button)) return false;
  selected_ = &button;
  button.invokeClick();
  return true;
}

void EventSystem::onUiEvents(World& world) {
  const Input* input = world.findModule<Input>();
  if (!input) return;
  const Vec2 at = input->pointerPosition();
  const bool pressed = input->pointerPressed(), released = input->pointerReleased();
  // Both in one frame: a pointer still held went up before it went down again.
  const bool releaseFirst = pressed && released && input->pointerHeld();
  if (releaseFirst) release(world, at);
  if (pressed) press(world, at);
  if (released && !releaseFirst) release(world, at);
}

void EventSystem::press(const World& world, Vec2 at) {
  Button* hit = buttonAt(world, at);
  selected_ = hit;
  pressed_ = hit;
}

void EventSystem::release(const World& world, Vec2 at) {
  Button* pressed = pressed_.get();
  pressed_.reset();
  if (pressed && buttonAt(world, at) == pressed) pressed->invokeClick();
}

}  // namespace eng::ui
