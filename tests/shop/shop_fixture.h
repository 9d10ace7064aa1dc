// The whole game with its shop for the shop tests: up to the menu, helpers to
// set money and owned items before the scene loads, open the shop, tap tiles
// and read what the hand wears.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/saved_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop/shop_base.h"
#include "shop/shop_manager.h"
#include "tests/support/game_fixture.h"

namespace test {

class ShopGame {
 public:
  // Preferences stored before the game scene first loads (owned items, choices, money).
  explicit ShopGame(std::map<std::string, int> ints = {}, std::map<std::string, std::string> strings = {},
                    std::uint64_t seed = 1)
      : app_(
            "",
            [ints, strings](eng::World& w) {
              for (auto& [k, v] : ints) w.prefs().setInt(k, v);
              for (auto& [k, v] : strings) w.prefs().setString(k, v);
            },
            seed) {
    app_.untilGameScene();
    app_.frames(3);
  }

  GameApp& app() { return app_; }
  eng::World& world() { return app_.world(); }
  run::GameController& gc() { return app_.gc(); }
  shop::ShopManager& shop() { return *gc().shopManager; }
  shop::ShopBase& page(int i) { return *shop().page(i); }
  shop::ShopBase& current() { return *shop().currentShop; }
  eng::Prefs& prefs() { return world().prefs(); }
  void frames(int n) { app_.frames(n); }

  void setMoney(int money) { gc().wallet().setBalance(money); }
  int money() { return gc().wallet().balance(); }

  void open() {
    app_.click("ShopButton");
    frames(2);
  }
  // A tap on tile i of the page on show, through its button.
  void tapTile(int i) { app_.click("ShopTile" + std::to_string(i)); }
  void tapBuy() { app_.click("BuyButton"); }
  // Turns to page i with the arrows and waits until the strip rests.
  void turnTo(int i) {
    for (int guard = 0; guard < 10 && shop().pageIndex(&current()) != i; ++guard) {
      app_.click(shop().pageIndex(&current()) < i ? "NextShopButton" : "PrevShopButton");
      settle();
    }
    ASSERT_EQ(shop().pageIndex(&current()), i);
  }
  void settle() {
    for (int f = 0; f < 120 && shop().isShopMoving > 0; ++f) frames(1);
    frames(2);
  }

  std::string stored(shop::ShopItem::Type type) { return core::keys::currentItem(type).read(prefs()); }
  bool owned(const std::string& id) { return core::keys::itemUnlocked(id).isSet(prefs()); }

  eng::Object* skin() { return gc().object().findChild("Skin"); }
  eng::Object* worn(shop::ShopItem::Type type) {
    eng::Object* s = skin();
    if (!s || type == shop::ShopItem::Type::Skin) return s;
    return s->findChild(core::itemTypeName(type));
  }
  // The material names of every renderer under an object ("Robot/Skin", "Locked", ...).
  static std::vector<std::string> materials(const eng::Object* o) {
    std::vector<std::string> names;
    if (!o) return names;
    std::vector<eng::MeshRenderer*> renderers;
    o->getComponentsInChildren<eng::MeshRenderer>(renderers, true);
    for (auto* r : renderers) names.push_back(r->sharedMaterial() ? r->sharedMaterial()->name : "");
    return names;
  }
  // Whether every renderer under the piece carries a material of the named look ("Robot/...").
  static bool looksLike(const eng::Object* o, const std::string& look) {
    const auto names = materials(o);
    if (names.empty()) return false;
    for (auto& n : names)
      if (n.rfind(look + "/", 0) != 0) return false;
    return true;
  }
  eng::ui::Text* text(const std::string& name) {
    eng::Object* o = world().find(name);
    return o ? o->getComponent<eng::ui::Text>() : nullptr;
  }
  eng::ui::Button* button(const eng::Ref<eng::Object>& o) {
    return o ? o->getComponent<eng::ui::Button>() : nullptr;
  }

  // The frame (child 2) of tile i of a page.
  static bool selected(const shop::ShopBase& p, int i) {
    const eng::Object* tile = p.itemInstances.at(static_cast<std::size_t>(i)).get();
    return tile && tile->child(2)->activeSelf() && !tile->child(1)->activeSelf();
  }

 private:
  GameApp app_;
};

}  // namespace test
