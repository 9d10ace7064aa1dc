// Guards a panel or control that opens by itself (a prompt at a run's start, an
// offer after a cut): for its first `seconds` on show, a press on a control of
// it selects that control, so nothing behind takes it, but clicks nothing.
// A press that began before it showed never clicks it either: a click needs
// the press and the release on the same control.
#pragma once
#include "engine/core/world.h"

namespace eng::ui {

class PressGuard : public ComponentOf<PressGuard> {
 public:
  static constexpr float kSeconds = 0.5f;
  float seconds = kSeconds;

  void onEnable() override { shownAt_ = world().time().unscaledTime; }
  // Whether a press now may click the controls under it.
  bool open() const { return world().time().unscaledTime - shownAt_ >= seconds; }

 private:
  double shownAt_ = 0;
};

// Whether a press now may click controls of this object: false while it or
// any object above it is guarded.
bool pressOpen(const Object& object);

}  // namespace eng::ui
