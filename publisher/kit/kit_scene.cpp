#include "publisher/kit/kit_scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "publisher/kit/kit_state.h"
#include "publisher/kit/log.h"
#include "publisher/kit/zentrope_sdk_manager.h"

namespace UPM::ZentropeStarterKit {

ZentropeSdkManager& addKitToScene(eng::World& world, const KitSceneSettings& settings) {
  const bool first = ZentropeSdkManager::liveInstance(world) == nullptr;
  KitState::of(world);             // the settings lookup below goes to this world's kit
  eng::World::Batch batch(world);  // the fields are set before the manager's creation step
  eng::Object& object = world.createObject(std::string(ZentropeSdkManager::TypeName));
  auto& manager = object.addComponent<ZentropeSdkManager>();
  manager.delay = settings.delay;
  manager._fetchSquareOnStart = settings.fetchSquareOnStart;
  if (first) {
    // The settings asset comes from this world's named resources. The lookup
    // holds the first manager's object, which lives as long as the app, and
    // finds nothing once it is gone.
    eng::Ref<eng::Object> anchor = object.ref();
    ZentropeSettings::SetResourceLookup([anchor](std::string_view name) -> std::shared_ptr<ZentropeSettings> {
      eng::Object* alive = anchor.get();
      if (!alive) return nullptr;
      auto* resources = alive->world().findModule<eng::Resources>();
      return resources ? resources->load<ZentropeSettings>(name) : nullptr;
    });
  }
  return manager;
}

}  // namespace UPM::ZentropeStarterKit
