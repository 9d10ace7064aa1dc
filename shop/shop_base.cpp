/*
 * Builds a page's tiles and swaps pieces on the hand. Display copies the template tile once per
 * item, hangs a copy of the model in it and lets SetMeshMaterial pick the materials; GetInstance
 * later finds that copy by child position alone. EquipItem is a routine that first clears the old
 * piece, waiting for a frame each time it removes one, and then places the new one. Pages share
 * the manager's skin reference and its per-type tickets, so the latest request for a type wins.
 */
#include "shop/shop_base.h"

#include "core/game_session.h"
#include "core/saved_state.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "hazards/boss_hat_controller.h"
#include "shop/hand_outfit.h"
#include "shop/item_ids.h"
#include "shop/scene_names.h"
#include "shop/shop_manager.h"
#include "shop/shop_tuning.h"

namespace shop {

using core::itemTypeName;
using core::validItemType;

namespace {

void renderersUnder(const eng::Object& root, std::vector<eng::MeshRenderer*>& out) {
  out.clear();
  root.getComponentsInChildren<eng::MeshRenderer>(out, true);
}

}  // namespace

eng::Vec3 ShopBase::GetOffset(ShopItem::Type type) {
  return validItemType(type) ? tuning::kTileOffset[core::kindIndex(type)] : eng::Vec3::zero();
}

eng::Vec3 ShopBase::GetScale(ShopItem::Type type) {
  return validItemType(type) ? eng::Vec3::one() * tuning::kTileScale[core::kindIndex(type)]
                             : eng::Vec3::zero();
}

// Fills the grid row by row: tile 0 starts the first row, and tile kColumns gets column 0 and row
// 1, so it lies exactly one kRowStep from the page's origin.
eng::Vec3 ShopBase::TilePosition(int i) {
  const int column = i % tuning::kColumns;
  const int row = i / tuning::kColumns;
  return tuning::kColumnStep * static_cast<float>(column) + tuning::kRowStep * static_cast<float>(row);
}

std::string ShopBase::itemId(int i) const { return core::keys::itemName(subtitleStr, i); }

bool ShopBase::isUnlocked(int i) const { return core::keys::itemUnlocked(itemId(i)).isSet(world().prefs()); }

void ShopBase::Display() {
  ensureItems();
  if (object().childCount() != 1) return;
  eng::Object& tileTemplate = *object().child(0);
  itemInstances.clear();
  // child(1) is the plain look that SetSelection hides on a picked tile; it is switched on before
  // the copying, so the tiles start out unpicked.
  if (eng::Object* look = tileTemplate.child(1)) look->setActive(true);
  const int count = itemCount();
  for (int i = 0; i < count; ++i) {
    eng::Object& tile = world().instantiate(tileTemplate, &object(), false);
    tile.setLocalPosition(TilePosition(i));
    // Stored before the holder is checked, so a tile without one still takes its slot and slot i
    // keeps belonging to item i.
    itemInstances.push_back(tile.ref());
    eng::Object* floating = tile.findChild(names::kFloating);
    if (!floating) {
      eng::Log::error("Display: the tile of \"" + subtitleStr + "\" has no Floating holder");
      continue;
    }
    for (std::size_t c = 0; c < floating->childCount(); ++c) floating->child(c)->setActive(false);
    SpawnItemOnFloating(i, *floating);
    if (eng::Object* copy = GetInstance(i))
      copy->setLocalPosition(GetOffset(items[static_cast<std::size_t>(i)].type));
    SetMeshMaterial(i);
    // Spreads the hover over the page: with 4 tiles the delays are 0, 1/4, 1/2 and 3/4 of kPi, so
    // no two tiles get the same one.
    if (auto* hover = floating->getComponent<hazards::BossHatController>())
      hover->delay = static_cast<float>(i) / static_cast<float>(count) * eng::kPi;
  }
  world().destroy(tileTemplate);
}

void ShopBase::ShowItems(bool show) {
  for (auto& tile : itemInstances)
    if (tile) tile->setActive(show);
}

void ShopBase::SpawnItemOnFloating(int i, eng::Object& floating) {
  if (!hasItem(i)) return;
  const eng::Object* model = items[static_cast<std::size_t>(i)].itemTemplate.get();
  if (!model) {
    eng::Log::error("Display: item " + itemId(i) + " has no model");
    return;
  }
  eng::Object& copy = world().instantiate(*model, &floating, false);
  // First place is what GetInstance relies on: it takes the holder's child(0) as the item's copy.
  copy.setAsFirstSibling();
  copy.setLocalPosition(eng::Vec3::zero());
}

// Expects the Floating holder as the tile's first child; an index out of range or a tile that is
// gone gives null.
eng::Object* ShopBase::GetInstance(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= itemInstances.size()) return nullptr;
  const eng::Object* tile = itemInstances[static_cast<std::size_t>(i)].get();
  const eng::Object* floating = tile ? tile->child(0) : nullptr;
  return floating ? floating->child(0) : nullptr;
}

std::vector<eng::MeshRenderer*> ShopBase::DefaultMeshes(int i) {
  std::vector<eng::MeshRenderer*> out;
  if (!hasItem(i)) return out;
  if (const eng::Object* model = items[static_cast<std::size_t>(i)].itemTemplate.get())
    renderersUnder(*model, out);
  return out;
}

void ShopBase::SetMeshMaterial(int i) {
  ensureItems();
  eng::Object* copy = GetInstance(i);
  if (!copy || !hasItem(i)) return;
  const std::vector<eng::MeshRenderer*> defaults = DefaultMeshes(i);
  std::vector<eng::MeshRenderer*> shown;
  renderersUnder(*copy, shown);
  // The two lists are matched by position, so differing counts could put materials on the wrong
  // meshes; the copy is then left as it is.
  if (defaults.size() != shown.size()) return;
  const bool unlocked = isUnlocked(i);
  std::shared_ptr<eng::Material> locked = shopManager ? shopManager->lockedMaterial : nullptr;
  for (std::size_t j = 0; j < shown.size(); ++j) {
    shown[j]->setMaterial(unlocked ? defaults[j]->sharedMaterial() : locked);
    shown[j]->castShadows = false;
  }
  if (shown.size() >= 2) copy->setLocalScale(GetScale(items[static_cast<std::size_t>(i)].type));
}

eng::Object* ShopBase::controllerObject() const {
  return shopManager ? shopManager->controllerObject() : nullptr;
}

// A worn piece is known by its object's name under the outfit, which is why EquipItem names what
// it places. The manager's skin reference is looked up again when it is empty.
eng::Object* ShopBase::GetCurrentObject(ShopItem::Type type) {
  if (!validItemType(type) || !shopManager) return nullptr;
  if (!shopManager->skin) shopManager->skin = shopManager->findSkin();
  eng::Object* outfit = shopManager->skin.get();
  if (!outfit) return nullptr;
  if (type == ShopItem::Type::Skin) return outfit;
  return outfit->findChild(itemTypeName(type));
}

// The outfit hangs under the controller's object and the other pieces under the outfit, so without
// an outfit only a skin can be placed.
eng::Object* ShopBase::GetParentObject(ShopItem::Type type) {
  if (!validItemType(type) || !shopManager) return nullptr;
  if (!shopManager->skin) shopManager->skin = shopManager->findSkin();
  if (type == ShopItem::Type::Skin) return controllerObject();
  return shopManager->skin.get();
}

eng::Object* ShopBase::GetDefaultTemplate(ShopItem::Type type) const {
  return shopManager ? shopManager->defaultTemplate(type) : nullptr;
}

void ShopBase::DestroyCurrentItemByType(ShopItem::Type type) {
  eng::Object* worn = GetCurrentObject(type);
  if (!worn) return;
  if (HandOutfit* hand = core::offered<HandOutfit>(world())) hand->ForgetHandPartsIn(*worn);
  world().destroy(*worn);
}

// Page, manager and model are held as refs and checked after each wait, since they may be gone by
// then. Place and visibility of the old piece are read before it is removed.
eng::Routine ShopBase::EquipItem(int i, ShopItem::Type type, bool locked) {
  ensureItems();
  const eng::Ref<ShopBase> self = this;
  const eng::Ref<ShopManager> manager = shopManager;
  const eng::Object* model =
      i < 0 ? GetDefaultTemplate(type)
            : (hasItem(i) ? items[static_cast<std::size_t>(i)].itemTemplate.get() : nullptr);
  if (!model || !manager) {
    eng::Log::error("EquipItem: no model for item " + std::to_string(i) + " of \"" + subtitleStr + "\"");
    co_return;
  }
  const eng::Ref<eng::Object> modelRef = const_cast<eng::Object*>(model);
  const eng::Vec3 templatePos = model->localPosition();
  const eng::Object* current = GetCurrentObject(type);
  const eng::Vec3 oldPos = current ? current->localPosition() : templatePos;
  const bool wasShown = current ? current->activeSelf() : true;
  const int ticket = manager->beginEquip(type);

  // A removal takes effect at the end of the frame: the next frame no longer finds the piece.
  while (GetCurrentObject(type)) {
    DestroyCurrentItemByType(type);
    co_await eng::nextFrame();
    // If a first request holds ticket 4 and a second tap takes 5, the first resumes, finds 4
    // outdated and leaves, so only the second places a piece. With nothing worn the loop is
    // skipped and there is no wait.
    if (!self || !manager || !modelRef || !manager->isLatestEquip(type, ticket)) co_return;
  }

  eng::Object* parent = GetParentObject(type);
  if (!parent) {
    eng::Log::error("EquipItem: nothing to put a " + std::string(itemTypeName(type)) + " on");
    co_return;
  }
  eng::Object& piece = world().instantiate(*modelRef, parent, false);
  piece.setLocalPosition(type == ShopItem::Type::Accessory ? templatePos : oldPos);
  piece.setName(itemTypeName(type));
  if (type == ShopItem::Type::Skin) {
    piece.setActive(wasShown);
    manager->skin = piece.ref();
  }
  if (HandOutfit* hand = core::offered<HandOutfit>(world())) hand->SetNewReference(type);
  // Unlocked pieces keep the materials they were copied with.
  if (locked) {
    std::vector<eng::MeshRenderer*> renderers;
    renderersUnder(piece, renderers);
    for (auto* r : renderers) r->setMaterial(manager->lockedMaterial);
  }
}

}  // namespace shop
