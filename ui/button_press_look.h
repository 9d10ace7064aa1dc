// Buttons press down while held: the button under a held press is drawn a
// little smaller, a raised one sinks onto its lip and darkens, and it springs
// back once let go. Looks only (an
// eng::ui::Presentation on the button): a tap reaches the same buttons as
// without it. One in the scene serves every button.
#pragma once
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/presentation.h"

namespace ui {

class ButtonPressLook : public eng::ComponentOf<ButtonPressLook> {
 public:
  static constexpr float kPressedScale = 0.96f;

  void onLateUpdate() override;
  // Buttons still on their way down or back.
  std::size_t moving() const { return springs_.size(); }

 private:
  struct Spring {
    eng::Ref<eng::ui::Presentation> look;
    float down = 0;  // 0 at rest, 1 held down
    float velocity = 0;
  };
  void follow(eng::Object& button);

  std::vector<Spring> springs_;
};

}  // namespace ui
