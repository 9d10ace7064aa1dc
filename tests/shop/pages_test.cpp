// Shop pages on their own: the tile grid, the tiles' copies with their
// offsets, scales and materials, and the page kinds' defaults.
#include <gtest/gtest.h>

#include <memory>

#include "content/shop_catalogue.h"
#include "content/shop_models.h"
#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "hazards/boss_hat_controller.h"
#include "shop/shop_manager.h"
#include "shop/shop_pages.h"

using shop::ShopBase;
using shop::ShopItem;

namespace {

// A world with a manager and one shirts page of `count` items, not yet laid out.
struct PageRig {
  eng::World w;
  shop::ShopManager* manager = nullptr;
  ShopBase* page = nullptr;
  std::shared_ptr<eng::Material> locked = std::make_shared<eng::Material>();

  explicit PageRig(int count) {
    w.addModule(std::make_unique<core::GameSession>());  // the manager watches the wallet
    manager = &w.createObject("ShopManager").addComponent<shop::ShopManager>();
    locked->name = "Locked";
    manager->lockedMaterial = locked;
    auto& o = w.createObject("Shop Shirts", &manager->object());
    page = &o.addComponent<shop::ShopShirt>();
    page->shopManager = manager;
    page->subtitleStr = "Shirts";
    for (int i = 0; i < count; ++i) {
      // The index wraps around the catalogue, so a page may ask for more items than there are
      // shirts.
      const auto& entry = content::shopShirts()[static_cast<std::size_t>(i) % content::shopShirts().size()];
      ShopItem item;
      item.itemTemplate = content::buildShirtTemplate(w, entry.look).ref();
      item.rarity = entry.offer.rarity;
      item.price = entry.offer.price;
      item.type = ShopItem::Type::Shirt;
      page->items.push_back(item);
    }
    // Adds the one template tile that Display() copies for each item. It must be the page's single
    // child when Display() runs.
    content::buildShopTile(w, o);
    w.tick(1.0f / 60);
  }
  eng::Object& tile(int i) { return *page->itemInstances.at(static_cast<std::size_t>(i)); }
};

TEST(ShopPages, EightItemsLieInTwoRowsOfFour) {
  PageRig rig(8);
  rig.page->Display();
  ASSERT_EQ(rig.page->itemInstances.size(), 8u);
  EXPECT_EQ(rig.page->object().childCount(), 9u) << "the template tile leaves at the end of the frame";
  rig.w.tick(1.0f / 60);
  EXPECT_EQ(rig.page->object().childCount(), 8u);
  // The x of a tile is its index. Along a row z grows by 2, and the second row starts at -2, so
  // tile 3 has z 3 * 2 = 6, and tile 7, the fourth of its row, has -2 + 3 * 2 = 4.
  struct Where {
    int tile;
    eng::Vec3 at;
  } expected[] = {{0, {0, 0, 0}}, {3, {3, 0, 6}}, {4, {4, 0, -2}}, {5, {5, 0, 0}}, {7, {7, 0, 4}}};
  for (const Where& e : expected) EXPECT_EQ(rig.tile(e.tile).localPosition(), e.at) << "tile " << e.tile;
  for (int i = 0; i < 8; ++i) {
    eng::Object& tile = rig.tile(i);
    // Child 1 is the plinth and child 2 the selection frame. The order of the children matters,
    // since they are reached by index.
    EXPECT_TRUE(tile.child(1)->activeSelf()) << "tiles show their plinth";
    EXPECT_FALSE(tile.child(2)->activeSelf()) << "no tile starts selected";
    eng::Object* floating = tile.findChild("Floating");
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->child(0), rig.page->GetInstance(i));
    EXPECT_FALSE(floating->findChild("Placeholder")->activeSelf()) << "the placeholder is hidden";
    // The delays spread the tiles over half a turn: tile 4 of 8 waits 4 / 8 * pi, a quarter turn.
    // The index becomes a float before the division, as an integer division would give 0 for every
    // tile.
    EXPECT_FLOAT_EQ(floating->getComponent<hazards::BossHatController>()->delay,
                    static_cast<float>(i) / 8 * eng::kPi);
    EXPECT_EQ(rig.page->GetInstance(i)->localPosition(), ShopBase::GetOffset(ShopItem::Type::Shirt));
  }

  // A page that has its tiles is not laid out again.
  rig.page->Display();
  EXPECT_EQ(rig.page->itemInstances.size(), 8u);
  EXPECT_EQ(rig.page->object().childCount(), 8u);
}

TEST(ShopPages, APageWithoutItsSingleTemplateTileStaysEmpty) {
  PageRig rig(3);
  // With the stray object the page has two children, so there is no telling which is the template.
  // Display() then lays out nothing and removes nothing, which leaves both in place.
  rig.w.createObject("Stray", &rig.page->object());
  rig.page->Display();
  EXPECT_TRUE(rig.page->itemInstances.empty());
  EXPECT_EQ(rig.page->object().childCount(), 2u);
}

TEST(ShopPages, LockedCopiesShowTheLockedLookAndUnlockedOnesTheirOwnShadowsOff) {
  PageRig rig(2);
  // The flag is written before Display(), because the copies get their materials there. Shirts_0
  // stays locked, so both looks appear on one page.
  core::keys::itemUnlocked("Shirts_1").write(rig.w.prefs(), 1);
  rig.page->Display();
  for (int i = 0; i < 2; ++i) {
    const bool unlocked = i == 1;
    std::vector<eng::MeshRenderer*> shown;
    rig.page->GetInstance(i)->getComponentsInChildren<eng::MeshRenderer>(shown, true);
    // These are the renderers of the item's template, in the same order as those of the copy, so
    // the two lists can be compared index by index once their sizes are known to match.
    const auto defaults = rig.page->DefaultMeshes(i);
    ASSERT_EQ(shown.size(), defaults.size());
    // With two or more renderers the copy gets the scale of its type, which is checked below. A
    // copy with a single renderer keeps its template's scale.
    ASSERT_GE(shown.size(), 2u);
    for (std::size_t j = 0; j < shown.size(); ++j) {
      EXPECT_EQ(shown[j]->sharedMaterial(), unlocked ? defaults[j]->sharedMaterial() : rig.locked)
          << i << "/" << j;
      EXPECT_FALSE(shown[j]->castShadows);
    }
    EXPECT_EQ(rig.page->GetInstance(i)->localScale(), ShopBase::GetScale(ShopItem::Type::Shirt));
  }

  // Unlocking brings the item's own materials back, still without shadows.
  core::keys::itemUnlocked("Shirts_0").write(rig.w.prefs(), 1);
  // The flag alone does not say what the tile shows; this call chooses the materials by it, so it
  // has to come after the write.
  rig.page->SetMeshMaterial(0);
  std::vector<eng::MeshRenderer*> shown;
  rig.page->GetInstance(0)->getComponentsInChildren<eng::MeshRenderer>(shown, true);
  const auto defaults = rig.page->DefaultMeshes(0);
  for (std::size_t j = 0; j < shown.size(); ++j) {
    EXPECT_EQ(shown[j]->sharedMaterial(), defaults[j]->sharedMaterial());
    EXPECT_FALSE(shown[j]->castShadows);
  }
}

TEST(ShopPages, ASingleRendererCopyKeepsItsTemplatesScale) {
  PageRig rig(1);
  // The renderer sits on the template's root and there is no other, which is the case where the
  // template's own scale counts.
  eng::Object& single = rig.w.createTemplate("Shirt");
  single.setLocalScale({0.5f, 0.5f, 0.5f});
  single.addComponent<eng::MeshFilter>(eng::makeBox());
  single.addComponent<eng::MeshRenderer>(std::make_shared<eng::Material>());
  // The template is swapped before Display(), which makes its copy from whatever the item holds at
  // that moment.
  rig.page->items[0].itemTemplate = single.ref();
  rig.page->Display();
  EXPECT_EQ(rig.page->GetInstance(0)->localScale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));
  std::vector<eng::MeshRenderer*> shown;
  rig.page->GetInstance(0)->getComponentsInChildren<eng::MeshRenderer>(shown, true);
  // Keeping the scale does not change the locking: Shirts_0 has no unlocked flag, so the copy
  // still shows the locked material.
  EXPECT_EQ(shown.at(0)->sharedMaterial(), rig.locked);
}

TEST(ShopPages, OffsetsScalesAndLookupsOutsideTheTypesAnswerNothing) {
  // A value outside the item types, to reach the answers given when no type matches: a zero vector
  // or null.
  const auto bad = static_cast<ShopItem::Type>(7);
  EXPECT_EQ(ShopBase::GetOffset(bad), eng::Vec3::zero());
  EXPECT_EQ(ShopBase::GetScale(bad), eng::Vec3::zero());
  PageRig rig(1);
  EXPECT_EQ(rig.page->GetDefaultTemplate(bad), nullptr);
  EXPECT_EQ(rig.page->GetCurrentObject(bad), nullptr);
  EXPECT_EQ(rig.page->GetParentObject(bad), nullptr);
  // Zero stands for "no such type", so no real kind may have it as its scale; a copy of that scale
  // would not be visible either.
  for (const core::ItemKind& kind : core::kItemKinds)
    EXPECT_NE(ShopBase::GetScale(kind.type), eng::Vec3::zero()) << kind.name;
}

TEST(ShopPages, ShowItemsShowsAndHidesEveryTile) {
  PageRig rig(5);
  // itemInstances is still empty here, so the call must cope with a page that has no tiles.
  rig.page->ShowItems(false);  // nothing laid out yet: nothing to do
  rig.page->Display();
  rig.page->ShowItems(false);
  for (auto& t : rig.page->itemInstances) EXPECT_FALSE(t->activeSelf());
  rig.page->ShowItems(true);
  for (auto& t : rig.page->itemInstances) EXPECT_TRUE(t->activeSelf());
}

}  // namespace
