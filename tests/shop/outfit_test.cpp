// The hand's outfit on the arm: the controller's references, dressing the hand
// from the stored choices when the scene comes up, and again after a revive.
#include <gtest/gtest.h>

#include "content/shop_catalogue.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "progression/trophies_controller.h"
#include "run/arm_outfit.h"
#include "run/cut_revive.h"
#include "run/scene_names.h"
#include "tests/run/run_fixture.h"
#include "tests/shop/shop_fixture.h"

using run::GameController;
using run::ObjectRef;

namespace {

using test::ShopGame;
using Type = shop::ShopItem::Type;

// The shared material of the first renderer under a piece: which model it was copied from.
const eng::Material* firstMaterial(const eng::Object* o) {
  // Gives null for a null object and for one without a renderer. Otherwise the result is the
  // material's address, so equal results mean that two pieces share one material object, not just
  // a material name.
  if (!o) return nullptr;
  auto* r = o->getComponentInChildren<eng::MeshRenderer>(true);
  return r ? r->sharedMaterial().get() : nullptr;
}

TEST(OutfitWearables, WithNothingStoredTheScenesOutfitStays) {
  ShopGame game;
  for (const core::ItemKind& kind : core::kItemKinds)
    EXPECT_FALSE(game.prefs().hasKey(kind.storedKey)) << "nothing chosen, nothing stored";
  for (Type t : {Type::Shirt, Type::Arm, Type::Accessory}) {
    const auto names = ShopGame::materials(game.worn(t));
    // An empty list would let the loop below pass without checking a single name.
    ASSERT_FALSE(names.empty());
    // Materials of a shop look are named with the look, a slash and the part, as in "Robot/Skin",
    // so a name without a slash comes from the scene's own outfit.
    for (auto& n : names) EXPECT_EQ(n.find('/'), std::string::npos) << n << ": the scene's own piece";
  }
  EXPECT_FALSE(game.shop().isWearingFullSkin);
  GameController& gc = game.gc();
  EXPECT_EQ(gc.outfit()->skin(), game.skin());
  EXPECT_EQ(gc.outfit()->accessory(), game.worn(Type::Accessory));
  EXPECT_EQ(gc.outfit()->cutArm(), game.worn(Type::Arm)->findChild("ArmCuttable"));
  EXPECT_EQ(gc.outfit()->handGrab(), game.worn(Type::Arm)->findChild("ArmCuttable/Grab"));
}

TEST(OutfitWearables, AStoredFullSkinWinsOverStoredPieces) {
  // The first map sets the owned flags and the second the stored choices. The arm and the shirt
  // are owned as well, so it is the full skin that sets them aside, not a lack of ownership.
  ShopGame game({{"Boss rewards_2", 1}, {"Arms_1", 1}, {"Shirts_3", 1}},
                {{"currentSkin", "Boss rewards_2"}, {"currentArm", "Arms_1"}, {"currentShirt", "Shirts_3"}});
  EXPECT_TRUE(game.shop().isWearingFullSkin);
  EXPECT_EQ(game.stored(Type::Skin), "Boss rewards_2");
  EXPECT_EQ(game.stored(Type::Arm), "Default") << "a full skin stands for every piece";
  EXPECT_EQ(game.stored(Type::Shirt), "Default");
  // The number after the underscore picks the boss: "Boss rewards_2" is worn from the reward of
  // bosses[2].
  const eng::Object& reward = *game.gc().trophies->bosses.at(2).reward;
  EXPECT_EQ(firstMaterial(game.worn(Type::Shirt)), firstMaterial(reward.findChild("Shirt")));
  EXPECT_EQ(firstMaterial(game.worn(Type::Arm)), firstMaterial(reward.findChild("Arm")));
  // With a full skin on, the references must point into the new outfit, because these are the
  // objects that a cut works on.
  EXPECT_EQ(game.gc().outfit()->cutArm(), game.skin()->findChild("Arm/ArmCuttable"));
  EXPECT_EQ(game.gc().outfit()->accessory(), game.skin()->findChild("Accessory"));
}

TEST(OutfitWearables, AStoredItemNotOwnedGivesWayToTheDefault) {
  // "Arms_12" has no owned flag, while "Shirts_6" has one, so one start shows both outcomes: the
  // arm falls back and the shirt is worn.
  ShopGame game({{"Shirts_6", 1}}, {{"currentArm", "Arms_12"}, {"currentShirt", "Shirts_6"}});
  EXPECT_EQ(game.stored(Type::Arm), "Default");
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Arm), "Default"));
  EXPECT_EQ(game.stored(Type::Shirt), "Shirts_6");
  // The id's number is also the catalogue index, so "Shirts_6" must carry the look of
  // shopShirts()[6].
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Shirt), content::shopShirts()[6].look.name));
  // Both report that they acted.
  game.prefs().setString("currentArm", "Arms_12");
  // The unowned choice was stored again after the scene came up, so this call has to turn it down
  // itself. It returns true although it ends at the default, because it changed what was stored;
  // the accessory, whose choice already is the default, returns false.
  EXPECT_TRUE(game.gc().outfit()->setCustomItem(Type::Arm));
  EXPECT_EQ(game.stored(Type::Arm), "Default");
  EXPECT_FALSE(game.gc().outfit()->setCustomItem(Type::Accessory)) << "a default choice puts nothing on";
}

TEST(OutfitWearables, AnIdThatNamesNoItemIsWornAsTheDefault) {
  // The capture has to exist before the game, because the ids are looked up while the game's
  // constructor brings the scene up.
  eng::LogCapture log;
  // Both ids are flagged as owned, so ownership cannot be what turns them down. "Arms_77" has a
  // known page but no such item, and "Hats_1" names no page at all.
  ShopGame game({{"Arms_77", 1}, {"Hats_1", 1}}, {{"currentArm", "Arms_77"}, {"currentShirt", "Hats_1"}});
  EXPECT_EQ(game.stored(Type::Arm), "Default");
  EXPECT_EQ(game.stored(Type::Shirt), "Default");
  EXPECT_TRUE(ShopGame::looksLike(game.worn(Type::Arm), "Default"));
  EXPECT_TRUE(log.contains("names no shop item"));
}

TEST(OutfitReferences, AMissingAccessoryIsLookedForAgainNextFrame) {
  ShopGame game;
  GameController& gc = game.gc();
  // The accessory goes without a replacement, so the lookup that follows has nothing to find. The
  // frame after it lets the destruction take effect.
  game.world().destroy(*game.worn(Type::Accessory));
  game.frames(1);
  EXPECT_FALSE(gc.outfit()->accessory()) << "a destroyed accessory reads as none";
  gc.outfit()->ResetArmReferences();
  // A failed lookup schedules itself again under this name, which makes the pending invoke the
  // sign that the search goes on.
  EXPECT_TRUE(gc.outfit()->isInvoking(run::names::kResetArmReferences));
  game.frames(1);
  EXPECT_TRUE(gc.outfit()->isInvoking(run::names::kResetArmReferences)) << "still none: it keeps trying";
  // The lookup goes by name below the skin, so a plain object called "Accessory" is enough to end
  // the search.
  eng::Object& fresh = game.world().createObject("Accessory", game.skin());
  game.frames(1);
  EXPECT_EQ(gc.outfit()->accessory(), &fresh);
  EXPECT_FALSE(gc.outfit()->isInvoking(run::names::kResetArmReferences));
}

TEST(OutfitReferences, MissingPartsAreLoggedAndTheReferencesKept) {
  eng::LogCapture log;
  ShopGame game;
  GameController& gc = game.gc();
  // Kept for comparison: a lookup that fails must leave the earlier reference as it was instead of
  // clearing it.
  eng::Object* cut = gc.outfit()->cutArm();
  game.worn(Type::Arm)->setName("Sleeve");
  gc.outfit()->SetNewReference(Type::Arm);
  EXPECT_TRUE(log.contains("ResetArmReferences: No arm found on skin"));
  EXPECT_EQ(gc.outfit()->cutArm(), cut);
  // worn() finds a piece by its type's name, so the renamed arm has to be fetched as "Sleeve" and
  // named "Arm" again before the next step can reach its child.
  game.skin()->findChild("Sleeve")->setName("Arm");
  game.worn(Type::Arm)->findChild("ArmCuttable")->setName("Part");
  gc.outfit()->SetArm();
  EXPECT_TRUE(log.contains("ResetArmReferences: No cutArm found on skin"));
  game.worn(Type::Accessory)->setName("Trinket");
  gc.outfit()->SetAccessory();
  EXPECT_TRUE(log.contains("ResetArmReferences: No accessory found on skin"));
  // The skin is renamed last, because skin() and worn() look for the name "Skin" and would return
  // null in any step after this.
  game.skin()->setName("Outfit");
  gc.outfit()->SetNewReference(Type::Shirt);
  EXPECT_TRUE(log.contains("ResetArmReferences: No Skin found on game controller"));
}

TEST(OutfitReferences, AnOutfitOnItsWayOutLeavesNoReferenceForTheCut) {
  ShopGame game({{"Boss rewards_0", 1}});
  GameController& gc = game.gc();
  eng::Object* oldAccessory = gc.outfit()->accessory();
  ASSERT_NE(oldAccessory, nullptr);
  game.shop().SetEquipedItem("Boss rewards_0", Type::Skin, false, false);
  // No frame has passed since the change, so the references must already read as empty while the
  // old objects are still in the scene.
  EXPECT_FALSE(gc.outfit()->accessory()) << "the old outfit is on its way out";
  EXPECT_FALSE(gc.outfit()->cutArm());
  gc.Cut(0);  // a cut in that very frame flings nothing of the old outfit
  // A cut that flings the accessory takes it out of the hierarchy, so still being below the
  // controller shows that this one was left alone.
  EXPECT_TRUE(oldAccessory->isChildOf(gc.object()));
  game.frames(2);
  // Once the frames have passed, the references come from the new outfit.
  EXPECT_EQ(gc.outfit()->accessory(), game.skin()->findChild("Accessory"));
  EXPECT_EQ(gc.outfit()->cutArm(), game.skin()->findChild("Arm/ArmCuttable"));
}

// A run cut and revived, with the outfit stored as the prefs say.
struct Revived {
  test::RunGame game;
  // The callback captures both maps by copy, so it does not depend on the constructor's parameters
  // staying alive.
  explicit Revived(std::map<std::string, int> ints, std::map<std::string, std::string> strings)
      : game("", [ints, strings](eng::World& w) {
          for (auto& [k, v] : ints) w.prefs().setInt(k, v);
          for (auto& [k, v] : strings) w.prefs().setString(k, v);
        }) {}
};

TEST(OutfitRevive, APieceOutfitGetsArmAndAccessoryBackTheShirtStays) {
  Revived r({{"Arms_2", 1}, {"Accessories_1", 1}},
            {{"currentArm", "Arms_2"}, {"currentAccessory", "Accessories_1"}});
  auto& game = r.game;
  game.play();
  GameController& gc = game.gc();
  eng::Object* skin = gc.object().findChild("Skin");
  // An ObjectRef reads as empty once its object is destroyed, so the shirt and the arm can still
  // be asked about after the revive. A raw pointer could not tell.
  const ObjectRef shirt = skin->findChild("Shirt");
  const ObjectRef arm = skin->findChild("Arm");
  gc.Cut(0);
  EXPECT_EQ(gc.outfit()->accessory()->parent(), nullptr) << "the accessory flies off";
  game.frames(30);
  gc.cutRevive()->Revive();
  game.frames(3);
  ASSERT_TRUE(shirt);
  // The same object is expected, not an equal copy: the cut does not touch the shirt, so the
  // revive has no reason to rebuild it.
  EXPECT_EQ(skin->findChild("Shirt"), shirt.get());
  EXPECT_FALSE(arm) << "the cut arm was replaced";
  eng::Object* newArm = skin->findChild("Arm");
  ASSERT_NE(newArm, nullptr);
  // The looks belong to the stored ids "Arms_2" and "Accessories_1", so the revive dressed the
  // hand from the stored choices and not from the scene's outfit.
  EXPECT_TRUE(ShopGame::looksLike(newArm, "Deep Tone"));
  EXPECT_TRUE(ShopGame::looksLike(skin->findChild("Accessory"), "Leather Band"));
  EXPECT_EQ(gc.outfit()->cutArm(), newArm->findChild("ArmCuttable"));
  EXPECT_EQ(gc.outfit()->accessory(), skin->findChild("Accessory"));
  EXPECT_EQ(gc.object().findChild("Skin"), skin) << "no new outfit root";
}

TEST(OutfitRevive, AFullSkinIsRebuiltWhole) {
  Revived r({{"Boss rewards_4", 1}}, {{"currentSkin", "Boss rewards_4"}});
  auto& game = r.game;
  game.play();
  GameController& gc = game.gc();
  // Held as a reference here, because the outfit root itself is expected to be destroyed; after a
  // piece outfit it stays.
  const ObjectRef skin = gc.object().findChild("Skin");
  gc.Cut(0);
  game.frames(30);
  gc.cutRevive()->Revive();
  game.frames(3);
  eng::Object* rebuilt = gc.object().findChild("Skin");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_FALSE(skin) << "the whole outfit was replaced";
  const eng::Object& reward = *gc.trophies->bosses.at(4).reward;
  // Equal addresses show that the rebuilt arm was copied from the reward of boss 4 again.
  EXPECT_EQ(firstMaterial(rebuilt->findChild("Arm")), firstMaterial(reward.findChild("Arm")));
  EXPECT_EQ(gc.outfit()->cutArm(), rebuilt->findChild("Arm/ArmCuttable"));
  EXPECT_EQ(gc.outfit()->accessory(), rebuilt->findChild("Accessory"));
  EXPECT_TRUE(gc.shopManager->isWearingFullSkin);
}

TEST(OutfitShowOff, TheTiersDecorationAndNoneBeyondTheLast) {
  ShopGame game;
  GameController& gc = game.gc();
  gc.outfit()->SetShowOff(0);
  game.frames(1);
  ASSERT_EQ(gc.outfit()->showOffHolder()->childCount(), 1u);
  eng::Object* shown = gc.outfit()->showOffHolder()->child(0);
  EXPECT_EQ(gc.outfit()->currentShowOff(), shown);
  // The count is the first index past the last tier and -1 lies before the first, so both ends of
  // the range are tried.
  gc.outfit()->SetShowOff(static_cast<int>(gc.outfit()->showOffCount()));
  gc.outfit()->SetShowOff(-1);
  game.frames(1);
  EXPECT_EQ(gc.outfit()->showOffHolder()->child(0), shown) << "tiers past the last keep the decoration";
}

TEST(OutfitShowOff, TwoChangesInOneFrameLeaveOneDecoration) {
  // A level gain that crosses a tier and the title set-up after it both show the tier in the same frame.
  ShopGame game;
  GameController& gc = game.gc();
  // Tiers 0 and 1 must both exist; otherwise the second call would be out of range and leave the
  // decoration alone, and there would be no second change to test.
  ASSERT_GE(gc.outfit()->showOffCount(), 2u);
  gc.outfit()->SetShowOff(0);
  gc.outfit()->SetShowOff(1);
  // Destroyed objects leave at the end of the frame, so the children are counted after it. The one
  // that remains must be the decoration that currentShowOff() names, not the one it replaced.
  game.frames(1);
  ASSERT_EQ(gc.outfit()->showOffHolder()->childCount(), 1u);
  EXPECT_EQ(gc.outfit()->showOffHolder()->child(0), gc.outfit()->currentShowOff());
}

}  // namespace
