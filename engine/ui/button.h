// A pressable control. A tap that presses and releases over it calls its
// click handlers (through the EventSystem); it shows whether it can be
// pressed by tinting its target image.
#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/click_handlers.h"
#include "engine/ui/image.h"

namespace eng::ui {

class EventSystem;

class Button : public ComponentOf<Button> {
 public:
  using HandlerId = ClickHandlers::Id;

  // The name of the operation the click calls, set when wiring; tools list it.
  std::string operationName;

  HandlerId addOnClick(std::function<void()> call) { return onClick_.add(std::move(call)); }
  bool removeOnClick(HandlerId id) { return onClick_.remove(id); }
  void removeAllOnClick() { onClick_.clear(); }
  std::size_t clickHandlerCount() const { return onClick_.size(); }
  // Calls the handlers now, whatever the button's state.
  void invokeClick() { onClick_.raise(); }

  bool interactable() const { return interactable_; }
  // Enabled on an active object and interactable (whether it is on screen is
  // the EventSystem's question).
  bool acceptsPress() const { return isActiveAndEnabled() && interactable_; }
  void setInteractable(bool interactable);
  Color normalColor() const { return normalColor_; }
  Color disabledColor() const { return disabledColor_; }
  void setColors(Color normal, Color disabled);
  // The tinted image; the Image on the button's own object when unset.
  void setTargetImage(Image* image);
  Image* targetImage() const;

  void onEnable() override { applyTint(); }

 protected:
  void attachToWorld() override;
  void detachFromWorld() override;

 private:
  void applyTint();
  EventSystem* events_ = nullptr;  // the module this button joined

  ClickHandlers onClick_;
  Ref<Image> targetImage_;
  Color normalColor_ = Color::white();
  Color disabledColor_{0.784f, 0.784f, 0.784f, 0.502f};
  bool interactable_ = true;
};

}  // namespace eng::ui
