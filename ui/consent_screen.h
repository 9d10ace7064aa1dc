// The game's own consent page, where no promotion library asks the player
// (desktop, web): a short text with "Accept" and "Refuse". It sits on a canvas
// of its own in front of everything, ads included, and is kept across scene
// loads; while it is open its backdrop is a control, so no press reaches the
// game behind it.
//
// It is the promotion stand-in's consent window (useAsLocalConsent): the kit
// opens it at a first launch and the settings screen reopens it.
#pragma once
#include <functional>

#include "engine/core/world.h"

namespace ui {

class ConsentScreen : public eng::ComponentOf<ConsentScreen> {
 public:
  // Shown while the page asks.
  eng::Ref<eng::Object> page;
  // Whether a first launch waits for the player's answer here (the window and the web page do;
  // scripted tools keep the first-launch default unless a script answers the page).
  bool askAtFirstLaunch = false;

  // Shows the page; answered(accepted) runs once, when the player picks. Opening it again while it
  // is open keeps it open and hands the answer to the later caller.
  void Open(std::function<void(bool accepted)> answered);
  bool isOpen() const;
  void Accept() { answer(true); }
  void Refuse() { answer(false); }

  // Makes this page the consent window of the promotion stand-in, with this world's stored decision.
  void useAsLocalConsent();

 private:
  void answer(bool accepted);
  std::function<void(bool)> answered_;
};

}  // namespace ui
