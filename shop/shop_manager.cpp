// The shop's creation, its set-up, the tile buttons, the selection with its
// rarity frame and banner, and the page title.
#include "shop/shop_manager.h"

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/hand_outfit.h"
#include "shop/item_ids.h"
#include "shop/shop_base.h"
#include "shop/shop_tuning.h"
#include "shop/shop_ui_helpers.h"

namespace shop {

namespace keys = core::keys;
using core::ItemType;

void ShopManager::onCreate() { ensureCreated(); }

// The balance watch is taken in ensureCreated, so there is nothing to give back when that never
// ran.
void ShopManager::onDestroy() {
  if (created_)
    core::gameSession(world()).wallet.unwatchBalance(core::Action::bind(this, &ShopManager::onMoneyChanged));
}

// The creation step. The game controller dresses the hand through the shop
// while the scene comes up, possibly before this component's own creation,
// so every entry point runs it first.
void ShopManager::ensureCreated() {
  if (created_) return;
  created_ = true;
  currentShop = page(0);
  skin = findSkin();
  // The button's starting colours are kept because follow mode repaints it and buy mode has to
  // restore them.
  if (buyBtn)
    if (auto* image = buyBtn->getComponent<eng::ui::Image>()) colorDefaultBackground = image->color;
  if (priceText) colorDefaultText = priceText->color;
  const auto& prefs = world().prefs();
  isFollowFB = keys::isFollowFB.isOn(prefs);
  isFollowInsta = keys::isFollowInsta.isOn(prefs);
  core::gameSession(world()).wallet.watchBalance(core::Action::bind(this, &ShopManager::onMoneyChanged));
}

// Gives null for an index out of range, an empty slot and an object without a ShopBase, so the -1
// of a failed search can be passed straight in.
ShopBase* ShopManager::page(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= shops.size()) return nullptr;
  const auto& o = shops[static_cast<std::size_t>(index)];
  return o ? o->getComponent<ShopBase>() : nullptr;
}

int ShopManager::pageIndex(const ShopBase* shopPage) const {
  for (std::size_t i = 0; i < shops.size(); ++i)
    if (shopPage && shops[i].get() == &shopPage->object()) return static_cast<int>(i);
  return -1;
}

// 0 means that the page has nothing to follow; 1 and 2 pick the labels and colours in
// showFollowMode. The page is recognised by its title, so the title must equal the one in the
// kinds' table.
int ShopManager::followStateOf(const ShopBase* shopPage) const {
  if (!shopPage) return 0;
  if (shopPage->subtitleStr == core::itemKind(ItemType::Shirt)->page) return 1;
  if (shopPage->subtitleStr == core::itemKind(ItemType::Accessory)->page) return 2;
  return 0;
}

// gameControllerObj wins when it is set; otherwise the hand offered through the session is asked,
// and null means that there is none.
eng::Object* ShopManager::controllerObject() const {
  if (gameControllerObj) return gameControllerObj.get();
  HandOutfit* hand = core::offered<HandOutfit>(world());
  return hand ? &hand->armObject() : nullptr;
}

eng::Object* ShopManager::findSkin() const {
  eng::Object* owner = controllerObject();
  return owner ? owner->findChild(core::itemTypeName(ItemType::Skin)) : nullptr;
}

// Each type counts its own requests, so changing one piece does not cancel a waiting change of
// another. EquipItem keeps the number and drops out when isLatestEquip finds that it has moved on.
int ShopManager::beginEquip(ShopItem::Type type) {
  if (!core::validItemType(type)) return 0;
  return ++equipTickets_[static_cast<std::size_t>(type)];
}

bool ShopManager::isLatestEquip(ShopItem::Type type, int ticket) const {
  return !core::validItemType(type) || equipTickets_[static_cast<std::size_t>(type)] == ticket;
}

int ShopManager::GetItemIndex(const std::string& id) { return shop::itemIndex(id); }

int ShopManager::GetItemShopId(const std::string& id) const {
  std::vector<std::string> subtitles;
  subtitles.reserve(shops.size());
  for (std::size_t i = 0; i < shops.size(); ++i) {
    const ShopBase* p = page(static_cast<int>(i));
    // A slot without a page adds an empty title, so positions in the list stay equal to page
    // indexes: with "Arms" at slot 1, "Arms_3" gives 1.
    subtitles.push_back(p ? p->subtitleStr : std::string());
  }
  return shop::itemShopId(id, subtitles, pageIndex(currentShop.get()));
}

// Runs once. The tiles must exist before the worn item is marked, and the first page must be
// active, since SetSelection ignores hidden pages; ShowItemNumber then reads the selection that
// was found.
void ShopManager::SetupShop() {
  ensureCreated();
  if (isSetup) return;
  currentShop = page(0);
  for (std::size_t i = 0; i < shops.size(); ++i) {
    eng::Object* pageObject = shops[i].get();
    ShopBase* p = page(static_cast<int>(i));
    if (!pageObject || !p) continue;
    // The ends of the strip get empty refs, by which SetShopSubTile hides the matching button.
    p->prevShop = i > 0 ? shops[i - 1] : eng::Ref<eng::Object>();
    p->nextShop = i + 1 < shops.size() ? shops[i + 1] : eng::Ref<eng::Object>();
    // Pages lie in their strip: positions are the strip's own (the manager's object holds the pages).
    pageObject->setLocalPosition(shopStartPos + tuning::kPageStep * static_cast<float>(i));
    pageObject->setActive(true);
    p->Display();
  }
  // Only the page on show is in sight; its neighbours come in with a slide.
  for (std::size_t i = 0; i < shops.size(); ++i)
    if (shops[i] && i > 0) shops[i]->setActive(false);
  skin = findSkin();
  SetupButtonsCallbacks(false);
  PreselectEquippedItem(0, true);
  ShowItemNumber();
  SetShopSubTile();
  SetRandomBtn();
  SetFollowImage();
  for (std::size_t b = 0; b < shopBullets.size(); ++b) shop::setInteractable(shopBullets[b], b == 0);
  isSetup = true;
}

void ShopManager::SetupButtonsCallbacks(bool reset) {
  // Handlers added earlier are always dropped, so a button never calls twice.
  (void)reset;
  // Only the handler added here is removed, by its stored number, so others on the button stay.
  for (std::size_t b = 0; b < buttons.size() && b < tileHandlers_.size(); ++b)
    if (buttons[b])
      if (auto* button = buttons[b]->getComponent<eng::ui::Button>()) button->removeOnClick(tileHandlers_[b]);
  // 0 marks a button without a tile handler. With 20 buttons and 12 items, buttons 12 to 19 keep
  // it and lose their operation name.
  tileHandlers_.assign(buttons.size(), 0);
  const int count = currentShop ? currentShop->itemCount() : 0;
  const eng::Ref<ShopManager> self = this;
  for (std::size_t b = 0; b < buttons.size(); ++b) {
    auto* button = buttons[b] ? buttons[b]->getComponent<eng::ui::Button>() : nullptr;
    if (!button) continue;
    const int index = static_cast<int>(b);
    if (index >= count) {
      button->operationName.clear();
      continue;
    }
    button->operationName = itemClickOperation(index);
    tileHandlers_[b] = button->addOnClick([self, index] {
      if (ShopManager* m = self.get()) m->OnItemClicked(index);
    });
  }
}

// Looks through the stored id of every kind in the table, as the page is matched by the id and not
// by the kind; defaults and ids of other pages are skipped.
void ShopManager::PreselectEquippedItem(int shopId, bool first) {
  ShopBase* shown = currentShop.get();
  if (!shown) return;
  const auto& prefs = world().prefs();
  for (const core::ItemKind& kind : core::kItemKinds) {
    const std::string id = keys::currentItem(kind.type).read(prefs);
    if (id == shop::kDefaultId || GetItemShopId(id) != shopId) continue;
    const int index = GetItemIndex(id);
    if (!shown->hasItem(index)) continue;
    // The first set-up runs while the page's template tile is still its first child.
    SetSelection(index + (first ? 1 : 0), true);
    // The index goes in without the shift: for "Arms_3" at the first set-up child 4 is marked, but
    // selectedItem is 3.
    shown->selectedItem = index;
  }
}

// Switches one tile between its plain look and its frame. Nothing happens while the page is
// hidden, for -1 or for a child that is no tile, so callers may clear a selection that does not
// exist.
void ShopManager::SetSelection(int i, bool value) {
  ShopBase* shown = currentShop.get();
  if (!shown || !shown->object().activeInHierarchy()) return;
  // Tiles are addressed by their place among the page's children; the item is
  // the one whose tile that is (only tiles count, never the template tile).
  eng::Object* tile = i >= 0 ? shown->object().child(static_cast<std::size_t>(i)) : nullptr;
  int item = -1;
  for (std::size_t k = 0; tile && k < shown->itemInstances.size(); ++k)
    if (shown->itemInstances[k].get() == tile) item = static_cast<int>(k);
  if (item < 0 || !shown->hasItem(item)) return;
  eng::Object* look = tile->child(1);
  eng::Object* frame = tile->child(2);
  if (frame) frame->setActive(value);
  if (look) look->setActive(!value);
  // Clearing a tile hides the shared banner, so the old tile has to be cleared before the new one
  // is marked.
  if (!value) {
    show(banner, false);
    return;
  }
  const int rarity = shown->items[static_cast<std::size_t>(item)].rarity;
  // Rarities 1 to 3 have a frame colour; for 0 the frame keeps the colour it has.
  if (frame && rarity >= 1 && rarity <= 3) {
    const eng::Color color = tuning::kRarityFrame[rarity];
    if (auto* image = frame->getComponent<eng::ui::Image>()) image->color = color;
    std::vector<eng::MeshRenderer*> renderers;
    frame->getComponentsInChildren<eng::MeshRenderer>(renderers, true);
    for (auto* r : renderers)
      if (const auto& m = r->material()) m->color = color;
  }
  SetBanner(rarity);
}

// Any level outside 1 to 3 gets the common label.
void ShopManager::SetBanner(int rarityLvl) {
  if (!banner) return;
  banner->setActive(true);
  const ShopSprite& label = rarityLvl == 3   ? labelBannerEpic
                            : rarityLvl == 2 ? labelBannerRare
                            : rarityLvl == 1 ? labelBannerUncommon
                                             : labelBannerCommon;
  applySprite(*banner, label);
}

void ShopManager::SetShopSubTile() {
  ShopBase* shown = currentShop.get();
  if (!shown) return;
  if (subtitleText) subtitleText->text = shown->subtitleStr;
  if (subtitleIconHolder) applySprite(*subtitleIconHolder, shown->subtitleIcon);
  show(prevBtn, static_cast<bool>(shown->prevShop));
  show(nextBtn, static_cast<bool>(shown->nextShop));
}

void ShopManager::PlayBuyParticles() {
  for (const auto* effect : {&buyParticlesL, &buyParticlesR})
    if (*effect) {
      (*effect)->setActive(true);
      if (auto* ps = (*effect)->getComponent<eng::ParticleSystem>()) ps->play();
    }
}

// Balance changes before the set-up is done are dropped; SetupShop calls SetRandomBtn itself.
void ShopManager::onMoneyChanged() {
  if (!isSetup) return;
  RefreshBuyButton();
  SetRandomBtn();
}

}  // namespace shop
