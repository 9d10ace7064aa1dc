/*
 * Fills the trophy room with one tile per boss and ties the picked tile to its text and the spin
 * button. Enabling builds the tiles when the template is the only child, then refreshes the beaten
 * count, rewires the buttons and selects the current tile again. Building must come first, since
 * the buttons and the selection both find tile i as the room's child i. A click goes through
 * OnTrophyClicked to SetSelected, which calls showPicked. Sharing runs apart, as a routine that
 * swaps the room's controls for an overlay while the picture is taken.
 */
#include "progression/trophies_controller.h"

#include <cmath>

#include "core/game_session.h"
#include "core/money_text.h"
#include "core/saved_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "hazards/boss_hat_controller.h"
#include "progression/progress_controller.h"

namespace progression {

namespace keys = core::keys;

namespace {

// Every renderer of a hat, the model's parts included.
std::vector<eng::MeshRenderer*> renderersOf(eng::Object& hat) {
  std::vector<eng::MeshRenderer*> out;
  hat.getComponentsInChildren(out, true);
  return out;
}

}  // namespace

// Tile 6 is column 2 of row 1: (2, 0, 4) + (4, 0, -2) puts it at (6, 0, 2).
eng::Vec3 TrophiesController::tilePosition(int i) {
  const float column = static_cast<float>(i % kColumns);
  const int rowIndex = i / kColumns;
  const float row = static_cast<float>(rowIndex);
  return kColumnStep * column + kRowStep * row;
}

int TrophiesController::defeatedCount() const {
  int count = 0;
  for (std::size_t i = 0; i < bosses.size(); ++i)
    if (keys::bossDefeated(static_cast<int>(i)).isSet(world().prefs())) ++count;
  return count;
}

void TrophiesController::onEnable() {
  if (object().childCount() == 1) buildTiles();
  if (progressText)
    progressText->text =
        "bosses defeated: " + std::to_string(defeatedCount()) + "/" + std::to_string(bosses.size());
  SetupButtonsCallbacks();
  show(notInScreenshot, true);
  show(screenshotOverlay, false);
  // The balance may have changed since the last visit: the spin button follows it.
  SetSelected(currentSelection, true);
}

void TrophiesController::buildTiles() {
  eng::Object* tileTemplate = object().child(0);
  if (!tileTemplate) return;
  const auto count = static_cast<float>(bosses.size());
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    const int id = static_cast<int>(i);
    eng::Object& tile = world().instantiate(*tileTemplate, &object());
    tile.setLocalPosition(tilePosition(id));
    eng::Object* holder = tile.child(0);
    if (!holder) continue;
    eng::Object* hat = SpawnBossHatOnTransform(*holder, id);
    if (!hat) continue;
    const bool defeated = keys::bossDefeated(id).isSet(world().prefs());
    for (eng::MeshRenderer* renderer : renderersOf(*hat)) {
      renderer->castShadows = false;
      if (!defeated && lockedMaterial) renderer->setSharedMaterial(lockedMaterial);
    }
    if (defeated && litPlinthMaterial)
      if (eng::Object* plinth = tile.child(1))
        for (eng::MeshRenderer* renderer : renderersOf(*plinth))
          renderer->setSharedMaterial(litPlinthMaterial);
    // Each hat gets its own delay, from 0 to just under pi: of 20 bosses, boss 5 gets a quarter of
    // pi.
    if (auto* hover = holder->getComponent<hazards::BossHatController>())
      hover->delay = static_cast<float>(id) / count * eng::kPi;
  }
  // The template leaves the room now, so tile i is the room's child i from here on.
  tileTemplate->setActive(false);
  tileTemplate->setParent(nullptr);
  world().destroy(*tileTemplate);
}

// The draw ignores which bosses are beaten, and its result is kept so that GetSelectedBoss answers
// the same boss until the next request.
int TrophiesController::RequestRandomBoss() {
  selectedRandomBossId = world().random().range(0, static_cast<int>(bosses.size()));
  return selectedRandomBossId;
}

const TrophiesController::Boss& TrophiesController::GetSelectedBoss() const {
  // Static, because the caller gets a reference that must stay valid after the return.
  static const Boss none{};
  if (selectedRandomBossId < 0 || static_cast<std::size_t>(selectedRandomBossId) >= bosses.size())
    return none;
  return bosses[static_cast<std::size_t>(selectedRandomBossId)];
}

// What already stands under the parent, an earlier hat included, is hidden rather than destroyed,
// and the new hat becomes child 0. An unknown id or a boss without a hat changes nothing.
eng::Object* TrophiesController::SpawnBossHatOnTransform(eng::Object& t, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= bosses.size() || !bosses[static_cast<std::size_t>(i)].hat)
    return nullptr;
  for (std::size_t c = 0; c < t.childCount(); ++c) t.child(c)->setActive(false);
  eng::Object& hat = world().instantiate(*bosses[static_cast<std::size_t>(i)].hat, &t);
  hat.setAsFirstSibling();
  hat.setLocalPosition(eng::Vec3::zero());
  if (i < kScaledHats) hat.setLocalScale(eng::Vec3::one() * kHatScale);
  return &hat;
}

// Runs at every enabling, so a button's old handler is removed before a new one is added;
// otherwise one click would be handled several times. Id 0 means no handler, as for a button
// without a tile.
void TrophiesController::SetupButtonsCallbacks() {
  handlerIds_.resize(buttons.size(), 0);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    if (handlerIds_[i] != 0) buttons[i]->removeOnClick(handlerIds_[i]);
    handlerIds_[i] = 0;
    if (i >= object().childCount()) continue;
    eng::Ref<TrophiesController> self = this;
    const int index = static_cast<int>(i);
    handlerIds_[i] = buttons[i]->addOnClick([self, index] {
      if (self) self->OnTrophyClicked(index);
    });
  }
}

// The old tile is released before the new one is picked: both calls set the spin button, so the
// last must be for the new tile, and a second click on the same tile leaves it picked.
void TrophiesController::OnTrophyClicked(int i) {
  SetSelected(currentSelection, false);
  currentSelection = i;
  SetSelected(i, true);
}

void TrophiesController::SetSelected(int i, bool selected) {
  if (i < 0 || static_cast<std::size_t>(i) >= object().childCount() || !object().activeInHierarchy()) return;
  eng::Object* tile = object().child(static_cast<std::size_t>(i));
  if (eng::Object* look = tile->child(1)) look->setActive(!selected);
  if (eng::Object* frame = tile->child(2)) frame->setActive(selected);
  if (selected) showPicked(i);
  if (!spinWheelBtn) return;
  const auto& prefs = world().prefs();
  // A balance of 50000 is enough and 49999 is not; the boss must also be beaten and its skin not
  // yet won.
  const bool canSpin = keys::bossDefeated(i).isSet(prefs) &&
                       core::gameSession(world()).wallet.balance() > 49999 &&
                       !keys::bossSkinWon(i).isSet(prefs);
  spinWheelBtn->setInteractable(canSpin);
}

// An unbeaten boss keeps its name hidden but still shows its rarity. A rarity without a look
// leaves the detail without a prefix and its colour unchanged.
void TrophiesController::showPicked(int i) {
  if (static_cast<std::size_t>(i) >= bosses.size()) return;
  const Boss& boss = bosses[static_cast<std::size_t>(i)];
  const auto& prefs = world().prefs();
  const bool defeated = keys::bossDefeated(i).isSet(prefs);
  if (selectedName) selectedName->text = defeated ? boss.name : "???";
  if (!selectedDetail) return;
  std::string detail = defeated ? (keys::bossSkinWon(i).isSet(prefs) ? kSkinWon : kSkinToWin) : kNotBeaten;
  if (boss.rarity >= 0 && static_cast<std::size_t>(boss.rarity) < rarityLooks.size()) {
    const RarityLook& look = rarityLooks[static_cast<std::size_t>(boss.rarity)];
    detail = look.text + "  -  " + detail;
    selectedDetail->color = look.color;
  }
  selectedDetail->text = detail;
}

void TrophiesController::OnShareClicked() { startRoutine(Screenshot()); }

eng::Routine TrophiesController::Screenshot() {
  show(notInScreenshot, false);
  show(screenshotOverlay, true);
  if (levelText)
    levelText->text =
        std::to_string(ProgressController::displayedLevel(ProgressController::storedLevel(world().prefs())));
  if (titleText && pc) titleText->text = pc->GetTitleStr();
  if (moneyScreenshotText)
    moneyScreenshotText->text = core::formatMoney(core::gameSession(world()).wallet.balance());
  if (topMoneyCanvas) topMoneyCanvas->setEnabled(false);
  co_await eng::wait(0.2f);
  // The capture is a separate routine that reads the screen at the end of a frame, so the overlay
  // must stay up for the wait that follows or it could be missing from the picture.
  startRoutine(TakeSSAndShare());
  co_await eng::wait(0.5f);
  show(notInScreenshot, true);
  show(screenshotOverlay, false);
  if (topMoneyCanvas) topMoneyCanvas->setEnabled(true);
}

}  // namespace progression
