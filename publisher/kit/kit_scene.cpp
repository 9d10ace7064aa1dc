#include "publisher/kit/kit_scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "publisher/kit/log.h"
#include "publisher/kit/zentrope_sdk_manager.h"
#include "publisher/promo/message_handler.h"
#include "publisher/promo/zentrope_promo.h"

namespace UPM::ZentropeStarterKit {

ZentropeSdkManager& addKitToScene(eng::World& world, const KitSceneSettings& settings) {
  eng::World::Batch batch(world);  // the fields are set before the manager's creation step
  auto& manager =
      world.createObject(std::string(ZentropeSdkManager::TypeName)).addComponent<ZentropeSdkManager>();
  manager.delay = settings.delay;
  manager._fetchSquareOnStart = settings.fetchSquareOnStart;
  return manager;
}

void resetKit() {
  ZentropePromo::Reset();
  ZentropeMessageHandler::Reset();
  ZentropeSdkManager::Reset();
  ZentropeSettings::SetResourceLookup(nullptr);
}

}  // namespace UPM::ZentropeStarterKit
