// The first run's cue: a pulsing hand over the table with "TAP TO GRAB", or
// "HOLD TO GRAB" in the hold scheme, shown in play until the player's first
// reach for a bill. That reach is stored ("grabHintSeen" = 1), so the cue never
// comes again; a player who earned money before the cue existed never sees it.
// Sits on the play screen, so it only looks while that screen shows.
#pragma once
#include "engine/core/world.h"
#include "engine/ui/presentation.h"
#include "engine/ui/text.h"

namespace ui {

class GrabHint : public eng::ComponentOf<GrabHint> {
 public:
  static constexpr const char* kTapText = "TAP TO GRAB";
  static constexpr const char* kHoldText = "HOLD TO GRAB";
  // Pulses a second, growing and shrinking by this share.
  static constexpr float kPulsesPerSecond = 1.4f;
  static constexpr float kPulseShare = 0.14f;

  eng::Ref<eng::Object> cue;  // the hand and the label
  eng::Ref<eng::ui::Text> label;
  eng::Ref<eng::ui::Presentation> hand;

  void onStart() override;
  void onUpdate() override;
  bool due() const { return due_; }

 private:
  void showCue(bool on);

  bool due_ = false;
  double shownFor_ = 0;
};

}  // namespace ui
