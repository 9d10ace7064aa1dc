// Fits a full-screen UI group to the safe area: its anchors follow the safe
// area's share of the screen, so what it holds stays clear of notches and
// system bars. Put it on a group that lies directly on a root canvas (whose
// rectangle is the whole screen).
#pragma once
#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace services {

class SafeAreaFitter : public eng::ComponentOf<SafeAreaFitter> {
 public:
  void onEnable() override { fit(); }
  void onUpdate() override { fit(); }
  // Applies the current safe area now.
  void fit();
  const eng::ui::Rect& lastSafeArea() const { return last_; }

 private:
  eng::ui::Rect last_;
};

}  // namespace services
