/*
 * Decides once in onStart() whether the cue is due, then follows the run's state each frame until
 * the first grab, which is stored and ends the cue.
 */
#include "ui/grab_hint.h"

#include <cmath>
#include <numbers>

#include "core/game_session.h"
#include "core/saved_state.h"

namespace ui {

void GrabHint::onStart() {
  const auto& prefs = world().prefs();
  due_ = !core::keys::grabHintSeen.isOn(prefs) && core::gameSession(world()).wallet.total() == 0;
  showCue(false);
}

void GrabHint::onUpdate() {
  if (!due_) return;
  const core::RunState& run = core::gameSession(world()).run;
  if (run.grabProcessStarted) {
    due_ = false;
    core::keys::grabHintSeen.write(world().prefs(), 1);
    showCue(false);
    return;
  }
  // A stun or death only hides the cue for now; shownFor_ stands still meanwhile, so the pulse
  // resumes where it stopped.
  const bool wanted = run.isPlaying && !run.isDead && !run.isStun;
  showCue(wanted);
  if (!wanted) return;
  if (label) label->text = run.holdToGrab ? kHoldText : kTapText;
  shownFor_ += world().time().unscaledDeltaTime;
  const double turn = 2 * std::numbers::pi * kPulsesPerSecond * shownFor_;
  // The scale swings between 0.86 and 1.14.
  if (hand) hand->scale = 1 + kPulseShare * static_cast<float>(std::sin(turn));
}

void GrabHint::showCue(bool on) {
  if (cue && cue->activeSelf() != on) cue->setActive(on);
}

}  // namespace ui
