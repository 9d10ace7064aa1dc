// What the game keeps for as long as its app runs, across scene reloads (the
// wallet among it), the run in play and what the game scene's run offers the
// other folders. The world owns it like any module, so a new app is a new
// launch with nothing to set back by hand.
#pragma once
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "core/run_state.h"
#include "core/wallet.h"
#include "engine/core/module.h"
#include "engine/core/ref.h"

namespace eng {
class Component;
class World;
}  // namespace eng

namespace core {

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

  // What the run offers a folder below it: an interface that folder declares (what the guillotine
  // asks of the hand, what the shop asks of the outfit, ...), implemented by a component of the
  // game scene and handed out only while that component lives. A new offer of a kind replaces the
  // last.
  template <class Hooks>
  void offer(eng::Component& owner, Hooks& hooks) {
    for (Offer& o : offers_)
      if (*o.kind == typeid(Hooks)) {
        o = {&typeid(Hooks), &owner, &hooks};
        return;
      }
    offers_.push_back({&typeid(Hooks), &owner, &hooks});
  }
  template <class Hooks>
  Hooks* offered() const {
    for (const Offer& o : offers_)
      if (*o.kind == typeid(Hooks)) return o.owner ? static_cast<Hooks*>(o.hooks) : nullptr;
    return nullptr;
  }

 private:
  struct Offer {
    const std::type_info* kind;
    eng::Ref<eng::Component> owner;
    void* hooks;
  };
  std::vector<Offer> offers_;
};

// The world's session (installed with the app's modules); the second is null in a world without one.
GameSession& gameSession(const eng::World& world);
const GameSession* findGameSession(const eng::World& world);
// What the run offers of that kind; none while its component does not live, or in a world without
// a session.
template <class Hooks>
Hooks* offered(const eng::World& world) {
  const GameSession* session = findGameSession(world);
  return session ? session->template offered<Hooks>() : nullptr;
}

}  // namespace core
