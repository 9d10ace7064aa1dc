/*
 * Keeps the target image's tint in step with the button: each setter stores its values, then
 * applies the tint again.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"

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
  // Can still be null, which is why applyTint() checks.
  return getComponent<Image>();
}

void Button::applyTint() {
  if (Image* image = targetImage()) image->tint = interactable_ ? normalColor_ : disabledColor_;
}

}  // namespace eng::ui
