// A component base that keeps exactly one instance of T per world alive across
// scene loads; the world's kit state remembers which. T derives from
// SingletonComponent<T> and names itself with
//   static constexpr std::string_view TypeName = "...";
// which is also the name of the object made when the instance is asked for
// before any exists.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "publisher/kit/kit_state.h"

namespace UPM::ZentropeStarterKit {

template <class T>
class SingletonComponent : public eng::ComponentOf<T> {
 public:
  // The live instance; found among the scene objects or created when there is none.
  static T* instance(eng::World& world) {
    if (T* live = liveInstance(world)) return live;
    T* found = world.findComponent<T>();
    if (!found) found = &world.createObject(std::string(T::TypeName)).template addComponent<T>();
    instanceIn(world) = found;
    found->initialise();
    return found;
  }
  // The world's live instance, or null; never creates one.
  static T* liveInstance(eng::World& world) { return instanceIn(world).get(); }

  bool isAwoken() const { return isAwoken_; }

  // The engine's creation step: a second instance is a duplicate and goes away.
  void onCreate() final {
    T* self = static_cast<T*>(this);
    T* live = liveInstance(this->world());
    if (live && live != self) {
      eng::Log::warning("An instance of \"" + std::string(T::TypeName) +
                        "\" already exists. Destroying duplicate one.");
      this->world().destroy(*this);
      return;
    }
    instanceIn(this->world()) = self;
    initialise();
  }

 protected:
  SingletonComponent() = default;
  // A copy (of a template) is a new component that has not been initialised.
  SingletonComponent(const SingletonComponent& other) : eng::ComponentOf<T>(other) {}

  // Called once per instance during its initialisation.
  virtual void OnFirstInit() {}
  bool isInstance() { return liveInstance(this->world()) == static_cast<const T*>(this); }

 private:
  void initialise() {
    if (isAwoken_) return;
    isAwoken_ = true;
    eng::Object* root = &this->object();
    while (root->parent()) root = root->parent();
    this->world().dontDestroyOnLoad(*root);
    OnFirstInit();
  }

  // The world's instance, kept in its kit state under the type's name.
  static eng::Ref<T>& instanceIn(eng::World& world) {
    return KitState::of(world).slot<eng::Ref<T>>(T::TypeName.data());
  }

  bool isAwoken_ = false;
};

}  // namespace UPM::ZentropeStarterKit
