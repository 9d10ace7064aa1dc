// Asks the player to rate the game through the rate-us popup and records the
// answer under "RateUs": 2 rated, 1 remind later, 0 declined (only 1 lets the
// prompt come again), with a design event for each. The game controller adds
// this component to its own object when it wants the prompt shown.
#pragma once
#include <string>

#include "engine/core/world.h"
#include "platform/rate_popup.h"

namespace ui {

class RateUsPrompt : public eng::ComponentOf<RateUsPrompt> {
 public:
  // The game's store page, built at creation.
  std::string gameLink;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  void OnRatePopUp();
  void OnRateUSPopupComplete(platform::RateAnswer answer);
  int shownCount() const { return shown_; }

 private:
  platform::RatePopup::Token subscription_ = 0;
  int shown_ = 0;
};

}  // namespace ui
