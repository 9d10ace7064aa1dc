// A panel eases in when it opens: drawn from a little smaller and clear to its
// full size and colour over kSeconds. Looks only (an eng::ui::Presentation on
// the panel, which it needs beside it): its controls take taps from the first
// frame, where they lie.
#pragma once
#include "engine/core/world.h"
#include "engine/ui/presentation.h"

namespace ui {

class EaseIn : public eng::ComponentOf<EaseIn> {
 public:
  static constexpr float kSeconds = 0.2f;
  // The drawn scale it opens from; 1 fades in only (for a shade over the whole screen).
  float fromScale = 0.9f;

  void onEnable() override;
  void onUpdate() override;
  bool easing() const { return shown_ < kSeconds; }

 private:
  void show(float t);

  eng::Ref<eng::ui::Presentation> look_;
  float shown_ = kSeconds;  // seconds since it opened
};

}  // namespace ui
