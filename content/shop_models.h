// Builders of the shop's models from the catalogue's looks, from primitives.
// Every piece keeps the hand's geometry, so it fits the arm's animations and
// the cut whatever else it looks like:
//   "Shirt"  at (0, 0, -3) under "Skin": the sleeve
//   "Arm"    at the origin: "ArmFixed" (stump) > "Blood" (particles), and
//            "ArmCuttable" (collider, body, tag "Player") > "Idle", "Grab" (hand poses)
//   "Accessory" at (0, 0, 0.5): worn at the wrist, with a physics body
#pragma once
#include <array>

#include "content/shop_catalogue.h"
#include "core/item_kinds.h"
#include "engine/core/world.h"

namespace content {

eng::Object& buildArmTemplate(eng::World& w, const ArmLook& look);
eng::Object& buildShirtTemplate(eng::World& w, const ShirtLook& look);
eng::Object& buildAccessoryTemplate(eng::World& w, const AccessoryLook& look);
// A whole outfit ("Skin" with the three pieces).
eng::Object& buildOutfitTemplate(eng::World& w, const ShirtLook& shirt, const ArmLook& arm,
                                 const AccessoryLook& accessory);

// The default pieces: as the scene's own outfit is built (a plain sleeve, a bare hand, a watch).
using DefaultTemplates = std::array<eng::Object*, core::kItemKindCount>;  // by kind
DefaultTemplates buildDefaultTemplates(eng::World& w, const DefaultLook& look);

// The tile every shop tile is a copy of: "Floating" (the hovering holder),
// its plinth (shown when not selected) and its selection frame.
eng::Object& buildShopTile(eng::World& w, eng::Object& page);

}  // namespace content
