#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/placement.h"
#include "engine/ui/press_guard.h"
#include "engine/ui/shown_objects.h"

namespace eng::ui {

bool EventSystem::pressable(const Button& button) {
  return button.acceptsPress() && isShown(button.object());
}

namespace {

std::size_t indexAmong(const Object& object, const World& world) {
  if (const Object* parent = object.parent()) {
    for (std::size_t i = 0; i < parent->childCount(); ++i)
      if (parent->child(i) == &object) return i;
    return 0;
  }
  const auto& roots = world.roots();
  return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

std::size_t depthOf(const Object& object) {
  std::size_t depth = 0;
  for (const Object* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

// Whether a comes before b in drawing order: parents before children, earlier siblings first.
bool drawnBefore(const Object& a, const Object& b, const World& world) {
  const Object* x = &a;
  const Object* y = &b;
  const std::size_t depthA = depthOf(a), depthB = depthOf(b);
  for (std::size_t d = depthA; d > depthB; --d) x = x->parent();
  for (std::size_t d = depthB; d > depthA; --d) y = y->parent();
  // An ancestor is drawn before what is under it.
  if (x == y) return depthA < depthB;
  while (x->parent() != y->parent()) x = x->parent(), y = y->parent();
  return indexAmong(*x, world) < indexAmong(*y, world);
}

}  // namespace

void EventSystem::remove(Button& button) {
  buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), &button), buttons_.end());
}

Button* EventSystem::buttonAt(const World& world, Vec2 point) const {
  Button* best = nullptr;
  int bestOrder = 0;
  for (Button* button : buttons_) {
    if (!button->acceptsPress() || !isShown(button->object())) continue;
    const Placement place = placementOf(button->object());
    if (!place.screenRect().contains(point)) continue;
    // The outermost canvas's sort order places its whole tree.
    const int order = place.root ? place.root->sortOrder : 0;
    // In front: a higher root sort order, then the later one in drawing order.
    if (!best || order > bestOrder ||
        (order == bestOrder && drawnBefore(best->object(), button->object(), world))) {
      best = button;
      bestOrder = order;
    }
  }
  return best;
}

bool EventSystem::click(Button& button) {
  if (!pressable(button)) return false;
  selected_ = &button;
  button.invokeClick();
  dropGoneSelection();
  return true;
}

void EventSystem::onUiEvents(World& world) {
  const Input* input = world.findModule<Input>();
  if (!input) return;
  const Vec2 at = input->pointerPosition();
  const bool pressed = input->pointerPressed(), released = input->pointerReleased();
  // Both in one frame: a pointer still held went up before it went down again.
  const bool releaseFirst = pressed && released && input->pointerHeld();
  dropGoneSelection();
  if (releaseFirst) release(world, at);
  if (pressed) press(world, at);
  if (released && !releaseFirst) release(world, at);
  // A click may have hidden its own control (PLAY hides the menu).
  dropGoneSelection();
}

void EventSystem::dropGoneSelection() {
  // A control that has gone from the screen or stopped taking presses is not one the player touches.
  if (Button* selected = selected_.get(); selected && !pressable(*selected)) selected_.reset();
}

void EventSystem::press(const World& world, Vec2 at) {
  Button* hit = buttonAt(world, at);
  selected_ = hit;
  // A guarded control takes the press from what is behind it but answers nothing.
  pressed_ = hit && pressOpen(hit->object()) ? hit : nullptr;
}

void EventSystem::release(const World& world, Vec2 at) {
  Button* pressed = pressed_.get();
  pressed_.reset();
  if (pressed && buttonAt(world, at) == pressed) pressed->invokeClick();
}

}  // namespace eng::ui
