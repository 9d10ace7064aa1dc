#include "run/arm_outfit.h"

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/particles/particle_system.h"
#include "run/scene_names.h"
#include "shop/shop_manager.h"

namespace run {

namespace keys = core::keys;
using shop::ShopItem;

namespace {

constexpr const char* kSkin = core::itemTypeName(core::ItemType::Skin);
constexpr const char* kAccessory = core::itemTypeName(core::ItemType::Accessory);
constexpr const char* kNoSkin = "ResetArmReferences: No Skin found on game controller";

bool inside(const eng::Object* part, const eng::Object& removed) {
  return part && (part == &removed || part->isChildOf(removed));
}

}  // namespace

void ArmOutfit::setShop(shop::ShopManager& shop) { shopManager_ = &shop; }

void ArmOutfit::setShowOffs(std::vector<eng::Ref<eng::Object>> templates, eng::Object& holder) {
  showOffTemplates_ = std::move(templates);
  showOffHolder_ = holder.ref();
}

void ArmOutfit::onCreate() {
  // Offered first thing: the game controller dresses the hand at its creation, right after.
  core::gameSession(world()).offer<shop::HandOutfit>(*this, *this);
  ResetArmReferences();
}

// The arm's parts under an "Arm" piece, as the cut and the grab use them.
void ArmOutfit::takeArmParts(eng::Object& arm, eng::Object& cuttable) {
  cutArm_ = cuttable.ref();
  handIdle_ = cuttable.findChild(names::kHandIdle);
  handGrab_ = cuttable.findChild(names::kHandGrab);
  eng::Object* fixed = arm.findChild(names::kArmFixed);
  staticArmPart_ = fixed;
  eng::Object* blood = fixed ? fixed->findChild(names::kArmBlood) : nullptr;
  blood_ = blood ? blood->getComponent<eng::ParticleSystem>() : nullptr;
}

void ArmOutfit::ResetArmReferences() {
  eng::Object* outfit = object().findChild(kSkin);
  if (!outfit) {
    eng::Log::error(kNoSkin);
    return;
  }
  skin_ = outfit;
  eng::Object* accessory = outfit->findChild(kAccessory);
  if (!accessory) {
    // The outfit may still be under construction: try again next frame.
    cancelInvoke(names::kResetArmReferences);
    invoke(names::kResetArmReferences, world().time().deltaTime, [this] { ResetArmReferences(); });
    return;
  }
  accessory_ = accessory;
  eng::Object* arm = outfit->findChild(names::kArm);
  if (!arm) return;
  if (eng::Object* cuttable = arm->findChild(names::kArmCuttable)) {
    cutArm_ = cuttable;
    handIdle_ = cuttable->findChild(names::kHandIdle);
    handGrab_ = cuttable->findChild(names::kHandGrab);
  }
  eng::Object* fixed = arm->findChild(names::kArmFixed);
  staticArmPart_ = fixed;
  eng::Object* blood = fixed ? fixed->findChild(names::kArmBlood) : nullptr;
  blood_ = blood ? blood->getComponent<eng::ParticleSystem>() : nullptr;
}

void ArmOutfit::SetNewReference(ShopItem::Type type) {
  eng::Object* outfit = object().findChild(kSkin);
  if (!outfit) {
    eng::Log::error(kNoSkin);
    return;
  }
  skin_ = outfit;
  // The outfit keeps references into the arm and the accessory only.
  if (type == ShopItem::Type::Skin) {
    SetArm();
    // A full skin brings its own accessory; the one of the outfit it replaced is gone.
    accessory_ = outfit->findChild(kAccessory);
  } else if (type == ShopItem::Type::Arm) {
    SetArm();
  } else if (type == ShopItem::Type::Accessory) {
    SetAccessory();
  }
}

void ArmOutfit::SetArm() {
  eng::Object* arm = skin_ ? skin_->findChild(names::kArm) : nullptr;
  if (!arm) {
    eng::Log::error("ResetArmReferences: No arm found on skin");
    return;
  }
  eng::Object* cuttable = arm->findChild(names::kArmCuttable);
  if (!cuttable) {
    eng::Log::error("ResetArmReferences: No cutArm found on skin");
    return;
  }
  takeArmParts(*arm, *cuttable);
}

void ArmOutfit::SetAccessory() {
  eng::Object* accessory = skin_ ? skin_->findChild(kAccessory) : nullptr;
  if (!accessory) {
    eng::Log::error("ResetArmReferences: No accessory found on skin");
    return;
  }
  accessory_ = accessory;
}

bool ArmOutfit::setCustomItem(ShopItem::Type type) {
  auto& prefs = world().prefs();
  const std::string name = keys::currentItem(type).read(prefs);
  if (name == "Default") return false;
  if (shopManager_) {
    const bool owned = keys::itemUnlocked(name).isSet(prefs);
    shopManager_->SetEquipedItem(owned ? name : "Default", type, false, true);
  }
  return true;
}

void ArmOutfit::ResetWearables() {
  if (setCustomItem(ShopItem::Type::Skin)) {
    if (shopManager_) shopManager_->isWearingFullSkin = true;
  } else {
    for (const core::ItemKind& kind : core::kItemKinds)
      if (kind.type != ShopItem::Type::Skin) setCustomItem(kind.type);
  }
  if (shopManager_) shopManager_->RemoveLockedItems();
}

void ArmOutfit::ResetItem(ShopItem::Type type) {
  if (!shopManager_) return;
  shopManager_->SetEquipedItem(keys::currentItem(type).read(world().prefs()), type, false, true);
}

void ArmOutfit::SetShowOff(int tier) {
  // Tiers past the last decoration keep the last one shown.
  if (tier < 0 || tier >= static_cast<int>(showOffTemplates_.size()) || !showOffHolder_) return;
  // The decoration on show is the first child not already on its way out: a
  // second change in the same frame must not leave two decorations behind.
  for (std::size_t i = 0; i < showOffHolder_->childCount(); ++i) {
    eng::Object* shown = showOffHolder_->child(i);
    if (shown->destroyPending()) continue;
    world().destroy(*shown);
    break;
  }
  if (const auto& decoration = showOffTemplates_[static_cast<std::size_t>(tier)])
    currentShowOff_ =
        world()
            .instantiate(*decoration, eng::Vec3::zero(), eng::Quat::identity(), showOffHolder_.get())
            .ref();
}

// A piece that leaves the hand takes the outfit's references into it along:
// nothing (the cut above all) may act on a part that is on its way out.
void ArmOutfit::ForgetHandPartsIn(const eng::Object& removed) {
  for (eng::Ref<eng::Object>* part : {&cutArm_, &accessory_, &handGrab_, &handIdle_, &staticArmPart_})
    if (inside(part->get(), removed)) part->reset();
  if (blood_ && inside(&blood_->object(), removed)) blood_.reset();
}

void ArmOutfit::showHolding(bool holding) {
  show(handIdle_, !holding);
  show(handGrab_, holding);
}

bool ArmOutfit::wearingFullSkin() const {
  // The shop knows; without one, a stored full skin is what the outfit puts on instead of the pieces.
  if (shopManager_) return shopManager_->isWearingFullSkin;
  return world().prefs().getString(keys::currentItem(core::ItemType::Skin).name, "Default") != "Default";
}

}  // namespace run
