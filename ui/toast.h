// A short notice that something happened ("Saved", "Shared", a purchase): it
// eases in, stays a moment and fades. Sits on an object that stays active; the
// plate it shows is its own child, with the label under it.
#pragma once
#include <string>

#include "engine/core/world.h"

namespace eng::ui {
class Text;
}

namespace ui {

class Toast : public eng::ComponentOf<Toast> {
 public:
  static constexpr float kSeconds = 1.6f;
  static constexpr float kEaseSeconds = 0.2f;

  eng::Ref<eng::Object> plate;
  eng::Ref<eng::ui::Text> label;

  void onUpdate() override;
  // Shows a notice, replacing one still showing.
  void Show(const std::string& text);
  bool showing() const { return remaining_ > 0; }

 private:
  float remaining_ = 0;
};

}  // namespace ui
