// Asks the player to rate the game and records the answer.
#pragma once
#include "engine/core/world.h"

class RateUsPrompt : public eng::ComponentOf<RateUsPrompt> {
 public:
  void OnRatePopUp();
  int shownCount() const { return shown_; }

 private:
  int shown_ = 0;
};
