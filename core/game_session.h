// What the game keeps for as long as its app runs, across scene reloads (the
// wallet among it), the run in play and the game scene's controller as the other
// folders reach it. The world owns it like any module, so a new app is a new
// launch with nothing to set back by hand.
#pragma once
#include <cstdint>
#include <vector>

#include "core/run_state.h"
#include "core/wallet.h"
#include "engine/core/module.h"
#include "engine/core/ref.h"

namespace eng {
class Component;
class World;
}  // namespace eng
class RunHub;

class GameSession : public eng::Module {
 public:
  // The boss pattern shared by the blades of the boss guillotine being set up, one timeline per lane.
  std::vector<std::vector<int>> sharedBoss;
  // Index of the blade pattern chosen last.
  int selectedPeriod = 0;
  // Boss blades that took a lane of sharedBoss since it was parsed; 0: the next boss blade draws anew.
  int lockEditingPeriod = 0;
  // The internal level, one for the whole game; mirrored into the stored "Level".
  int level = 1;
  // Run counter that paces the rate-us prompt.
  int showSquareCrossPromo = 1;
  // When the last interstitial closed or the last reward was earned (wall-clock ticks).
  std::int64_t lastAdsTime = 0;
  // The run in play; the game controller starts it afresh at its creation.
  RunState run;
  // The balance and the total earned; every change of them goes through it.
  Wallet wallet;

  // The game scene's controller, while it lives.
  RunHub* runHub() const { return hubOwner_ ? hub_ : nullptr; }
  void setRunHub(eng::Component& owner, RunHub& hub);

 private:
  eng::Ref<eng::Component> hubOwner_;
  RunHub* hub_ = nullptr;
};

// The world's session (installed with the app's modules).
GameSession& gameSession(const eng::World& world);
// The game scene's controller; none while no controller lives or in a world without a session.
RunHub* runHub(const eng::World& world);
