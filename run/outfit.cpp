// The hand's outfit on the arm: the references to the parts the controller
// animates and cuts, dressing the hand from the stored choices, re-dressing
// it after a revive, and the tier's show-off decoration.
#include "core/saved_state.h"
#include "engine/particles/particle_system.h"
#include "run/game_controller.h"
#include "run/scene_names.h"
#include "shop/shop_manager.h"

namespace keys = core::keys;

namespace {

constexpr const char* kSkin = core::itemTypeName(core::ItemType::Skin);
constexpr const char* kAccessory = core::itemTypeName(core::ItemType::Accessory);
constexpr const char* kNoSkin = "ResetArmReferences: No Skin found on game controller";

// The arm's parts under an "Arm" piece, as the cut and the grab use them.
void takeArmParts(GameController& gc, eng::Object& arm, eng::Object& cuttable) {
  gc._cutArm = cuttable.ref();
  gc._handIdle = cuttable.findChild(run_names::kHandIdle);
  gc._handGrab = cuttable.findChild(run_names::kHandGrab);
  eng::Object* fixed = arm.findChild(run_names::kArmFixed);
  gc._staticArmPart = fixed;
  eng::Object* blood = fixed ? fixed->findChild(run_names::kArmBlood) : nullptr;
  gc._bloodParticles = blood ? blood->getComponent<eng::ParticleSystem>() : nullptr;
}

}  // namespace

void GameController::ResetArmReferences() {
  eng::Object* outfit = object().findChild(kSkin);
  if (!outfit) {
    eng::Log::error(kNoSkin);
    return;
  }
  skin = outfit;
  eng::Object* accessory = outfit->findChild(kAccessory);
  if (!accessory) {
    // The outfit may still be under construction: try again next frame.
    cancelInvoke(run_names::kResetArmReferences);
    invoke(run_names::kResetArmReferences, world().time().deltaTime, [this] { ResetArmReferences(); });
    return;
  }
  _accessory = accessory;
  eng::Object* arm = outfit->findChild(run_names::kArm);
  if (!arm) return;
  if (eng::Object* cuttable = arm->findChild(run_names::kArmCuttable)) {
    _cutArm = cuttable;
    _handIdle = cuttable->findChild(run_names::kHandIdle);
    _handGrab = cuttable->findChild(run_names::kHandGrab);
  }
  eng::Object* fixed = arm->findChild(run_names::kArmFixed);
  _staticArmPart = fixed;
  eng::Object* blood = fixed ? fixed->findChild(run_names::kArmBlood) : nullptr;
  _bloodParticles = blood ? blood->getComponent<eng::ParticleSystem>() : nullptr;
}

void GameController::SetNewReference(ShopItem::Type type) {
  eng::Object* outfit = object().findChild(kSkin);
  if (!outfit) {
    eng::Log::error(kNoSkin);
    return;
  }
  skin = outfit;
  // The controller keeps references into the arm and the accessory only.
  if (type == ShopItem::Type::Skin) {
    SetArm();
    // A full skin brings its own accessory; the one of the outfit it replaced is gone.
    _accessory = outfit->findChild(kAccessory);
  } else if (type == ShopItem::Type::Arm) {
    SetArm();
  } else if (type == ShopItem::Type::Accessory) {
    SetAccessory();
  }
}

void GameController::SetArm() {
  eng::Object* arm = skin ? skin->findChild(run_names::kArm) : nullptr;
  if (!arm) {
    eng::Log::error("ResetArmReferences: No arm found on skin");
    return;
  }
  eng::Object* cuttable = arm->findChild(run_names::kArmCuttable);
  if (!cuttable) {
    eng::Log::error("ResetArmReferences: No cutArm found on skin");
    return;
  }
  takeArmParts(*this, *arm, *cuttable);
}

void GameController::SetAccessory() {
  eng::Object* accessory = skin ? skin->findChild(kAccessory) : nullptr;
  if (!accessory) {
    eng::Log::error("ResetArmReferences: No accessory found on skin");
    return;
  }
  _accessory = accessory;
}

bool GameController::setCustomItem(ShopItem::Type type) {
  auto& prefs = world().prefs();
  const std::string name = keys::currentItem(type).read(prefs);
  if (name == "Default") return false;
  if (shopManager) {
    const bool owned = keys::itemUnlocked(name).isSet(prefs);
    shopManager->SetEquipedItem(owned ? name : "Default", type, false, true);
  }
  return true;
}

void GameController::ResetWearables() {
  if (setCustomItem(ShopItem::Type::Skin)) {
    if (shopManager) shopManager->isWearingFullSkin = true;
  } else {
    for (const core::ItemKind& kind : core::kItemKinds)
      if (kind.type != ShopItem::Type::Skin) setCustomItem(kind.type);
  }
  if (shopManager) shopManager->RemoveLockedItems();
}

void GameController::ResetItem(ShopItem::Type type) {
  if (!shopManager) return;
  shopManager->SetEquipedItem(keys::currentItem(type).read(world().prefs()), type, false, true);
}

void GameController::SetShowOff(int tier) {
  // Tiers past the last decoration keep the last one shown.
  if (tier < 0 || tier >= static_cast<int>(showOffTemplates.size()) || !showOffHolder) return;
  // The decoration on show is the first child not already on its way out: a
  // second change in the same frame must not leave two decorations behind.
  for (std::size_t i = 0; i < showOffHolder->childCount(); ++i) {
    eng::Object* shown = showOffHolder->child(i);
    if (shown->destroyPending()) continue;
    world().destroy(*shown);
    break;
  }
  if (const auto& decoration = showOffTemplates[static_cast<std::size_t>(tier)])
    _currentShowOff =
        world().instantiate(*decoration, eng::Vec3::zero(), eng::Quat::identity(), showOffHolder.get()).ref();
}
