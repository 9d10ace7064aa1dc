/*
 * Keeps the target image's tint in step with the button's state by reapplying it after each
 * setter, and lists the button with the world's EventSystem while it is attached.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"

namespace eng::ui {

void Button::setInteractable(bool interactable) {
  interactable_ = interactable;
  applyTint();
}

void Button::setColors(Color normal, Color disabled) {
  normalColor_ = normal;
  disabledColor_ = disabled;
  applyTint();
}

void Button::setTargetImage(Image* image) {
  targetImage_ = image;
  applyTint();
}

Image* Button::targetImage() const {
  if (Image* image = targetImage_.get()) return image;
  return getComponent<Image>();
}

void Button::attachToWorld() {
  events_ = world().findModule<EventSystem>();
  if (events_) events_->add(*this);
}

// Leaves the module it joined, because the EventSystem keeps plain pointers and would otherwise
// still hold this button.
void Button::detachFromWorld() {
  if (events_) events_->remove(*this);
  events_ = nullptr;
}

void Button::applyTint() {
  if (Image* image = targetImage()) image->tint = interactable_ ? normalColor_ : disabledColor_;
}

}  // namespace eng::ui
