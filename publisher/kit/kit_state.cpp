#include "publisher/kit/kit_state.h"

#include "engine/core/world.h"

namespace UPM::ZentropeStarterKit {

KitState::KitState() { live_.store(this); }

KitState::~KitState() {
  // A newer kit stays live when an older world goes away after it was made.
  KitState* self = this;
  live_.compare_exchange_strong(self, nullptr);
  if (running_ == this) running_ = nullptr;
}

KitState& KitState::of(eng::World& world) {
  if (KitState* kit = world.findModule<KitState>()) return *kit;
  return world.addModule(std::make_unique<KitState>());
}

}  // namespace UPM::ZentropeStarterKit
