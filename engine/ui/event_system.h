// Turns the primary pointer into presses and clicks on buttons, and keeps the
// currently selected control.
//
// Runs in the UI step of the frame, before the components' per-frame steps,
// so they see this frame's selection. A press over a shown, interactable,
// enabled button selects it; its click runs when the pointer is released over
// that same button. A press anywhere else clears the selection, and so does the
// selected control leaving the screen or ceasing to take presses. When buttons
// overlap, the one in front wins: a higher root canvas sort order, then the
// later one in the hierarchy. Needs the Input module.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/module.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace eng {
class World;
}

namespace eng::ui {

class EventSystem : public Module {
 public:
  Button* selected() const { return selected_.get(); }
  bool hasSelection() const { return selected() != nullptr; }
  void select(Button* button) { selected_ = button; }
  void clearSelection() { selected_.reset(); }
  // The button under a press that has not been released yet, or null.
  Button* pressed() const { return pressed_.get(); }

  // Selects and clicks the button as a tap would; false, and nothing happens,
  // when it is not shown or not interactable.
  bool click(Button& button);
  // The front-most button a press at this screen point would hit, or null.
  Button* buttonAt(const World& world, Vec2 screenPoint) const;
  // Shown on screen, enabled and interactable.
  static bool pressable(const Button& button);

  void onUiEvents(World& world) override;

  // Buttons join and leave as they enter and leave the scene, so a touch looks
  // at the buttons only instead of walking every shown object.
  void add(Button& button) { buttons_.push_back(&button); }
  void remove(Button& button);

 private:
  void press(const World& world, Vec2 at);
  void release(const World& world, Vec2 at);
  void dropGoneSelection();

  Ref<Button> selected_;
  Ref<Button> pressed_;
  std::vector<Button*> buttons_;
};

}  // namespace eng::ui
