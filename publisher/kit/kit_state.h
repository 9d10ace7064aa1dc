// The publisher kit's state for one world, owned by the world like any module:
// the promotion facade's choice and wiring, the kit's event lists, the message
// handler's object and the settings asset. A new world gets a new kit, so
// nothing of an earlier app carries over and nothing is set back by hand.
//
// The kit's static API (its events, the facade's wiring, the settings) reaches
// the live kit: the kit of the world being run on this thread (the app runs
// each frame of its world under a Running), else the one made last, for as
// long as its world lives. So two apps in one process share nothing there.
#pragma once
#include <atomic>
#include <memory>
#include <unordered_map>

#include "engine/core/module.h"

namespace eng {
class World;
}

namespace UPM::ZentropeStarterKit {

class KitState : public eng::Module {
 public:
  KitState();
  ~KitState() override;
  KitState(const KitState&) = delete;
  KitState& operator=(const KitState&) = delete;

  // The world's kit, added (and made the live one) on first use.
  static KitState& of(eng::World& world);
  // The live kit, or null when its world is gone. Main thread: the pointer is
  // atomic, but the kit it names lives only as long as its world.
  static KitState* live() {
    KitState* running = running_;
    return running ? running : live_.load();
  }

  // While one lasts, `kit` is the live kit on this thread, whichever kit was made last.
  class Running {
   public:
    explicit Running(KitState& kit) : previous_(running_) { running_ = &kit; }
    ~Running() { running_ = previous_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    KitState* previous_;
  };

  // The value kept under key (the address of whoever owns it), made on first use.
  template <class T>
  std::shared_ptr<T> share(const void* key) {
    std::shared_ptr<void>& kept = slots_[key];
    if (!kept) kept = std::make_shared<T>();
    return std::static_pointer_cast<T>(kept);
  }
  template <class T>
  T& slot(const void* key) {
    return *share<T>(key);
  }

 private:
  std::unordered_map<const void*, std::shared_ptr<void>> slots_;
  static inline std::atomic<KitState*> live_{nullptr};
  static inline thread_local KitState* running_ = nullptr;
};

}  // namespace UPM::ZentropeStarterKit
