// The hand's outfit on the arm: the references to the parts the run animates
// and cuts, dressing the hand from the stored choices, re-dressing it after a
// revive, and the tier's show-off decoration. It sits on the arm's object
// beside the game controller and offers the shop, through the session, the
// hand the shop dresses.
#pragma once
#include <vector>

#include "engine/core/world.h"
#include "shop/hand_outfit.h"
#include "shop/shop_item.h"

namespace eng {
class ParticleSystem;
}  // namespace eng

namespace shop {
class ShopManager;
}  // namespace shop

namespace run {

class ArmOutfit : public eng::ComponentOf<ArmOutfit>, public shop::HandOutfit {
 public:
  // What content gives it: the shop that puts pieces on, and one decoration per tier with the
  // holder they are shown under.
  void setShop(shop::ShopManager& shop);
  void setShowOffs(std::vector<eng::Ref<eng::Object>> templates, eng::Object& holder);

  void onCreate() override;

  void ResetArmReferences();
  void SetNewReference(shop::ShopItem::Type type) override;
  void SetArm();
  void SetAccessory();
  void ResetWearables();
  bool setCustomItem(shop::ShopItem::Type type);
  void ResetItem(shop::ShopItem::Type type);
  void SetShowOff(int tier);
  eng::Object& armObject() override { return object(); }
  void ForgetHandPartsIn(const eng::Object& removed) override;

  // The parts, for the grab, the cut and the revive; empty when the outfit lacks one.
  eng::Object* skin() const { return skin_.get(); }
  eng::Object* cutArm() const { return cutArm_.get(); }
  eng::Object* accessory() const { return accessory_.get(); }
  eng::ParticleSystem* blood() const { return blood_.get(); }
  eng::Object* handGrab() const { return handGrab_.get(); }
  eng::Object* handIdle() const { return handIdle_.get(); }
  eng::Object* staticArmPart() const { return staticArmPart_.get(); }
  eng::Object* currentShowOff() const { return currentShowOff_.get(); }
  eng::Object* showOffHolder() const { return showOffHolder_.get(); }
  std::size_t showOffCount() const { return showOffTemplates_.size(); }
  // Shows the fist closed on a bill, or the open hand.
  void showHolding(bool holding);
  // Whether a full skin is worn (a revive then rebuilds the whole skin).
  bool wearingFullSkin() const;

 private:
  void takeArmParts(eng::Object& arm, eng::Object& cuttable);

  eng::Ref<shop::ShopManager> shopManager_;
  std::vector<eng::Ref<eng::Object>> showOffTemplates_;
  eng::Ref<eng::Object> showOffHolder_;
  eng::Ref<eng::Object> currentShowOff_;
  eng::Ref<eng::Object> skin_;
  eng::Ref<eng::Object> cutArm_;
  eng::Ref<eng::Object> accessory_;
  eng::Ref<eng::Object> handGrab_;
  eng::Ref<eng::Object> handIdle_;
  eng::Ref<eng::Object> staticArmPart_;
  eng::Ref<eng::ParticleSystem> blood_;
};

}  // namespace run
