// Shouts: the floating texts of the run. A shout is a copy of the shout
// template under the root canvas; its first child carries the text, the
// animator that plays it and a shadow.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/color_ops.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "run/game_controller.h"
#include "run/round_steps.h"
#include "run/run_helpers.h"
#include "run/scene_names.h"
#include "run/shout_feed.h"
#include "run/shout_tally.h"

namespace run {

// Returns the text child, not the root, so callers reach the root through parent(). Null means
// there is no template. Without setShould2, x and y are ignored and the template's own position
// stays.
eng::Object* GameController::NewShout(bool setShould2, float x, float y) {
  if (!shoutTemplate) return nullptr;
  eng::Object& root = world().instantiate(*shoutTemplate, run::rootCanvas(*this), false);
  if (setShould2)
    if (auto* rect = root.getComponent<eng::ui::RectTransform>()) rect->anchoredPosition = {x, y};
  if (auto* feed = getComponent<ShoutFeed>()) feed->add(root);
  return root.child(0);
}

void GameController::SetupShout(eng::Object& shoutText, const std::string& text, eng::Color color,
                                int fontSize, float speed) {
  run::applyShout(shoutText, text, {fontSize, speed, true, color, false, true});
}

// A font size or speed of zero or less keeps what the object already has. Without a text component
// nothing is applied, not even the speed.
void applyShout(eng::Object& shoutText, std::string_view text, const tuning::ShoutLook& look) {
  auto* label = shoutText.getComponent<eng::ui::Text>();
  if (!label) return;
  label->text.assign(text.data(), text.size());
  if (look.setColor) label->color = look.color;
  if (look.fontSize > 0) label->fontSize = look.fontSize;
  if (look.speed > 0)
    if (auto* animator = shoutText.getComponent<eng::Animator>()) animator->setSpeed(look.speed);
  // This multiplies into the shadow's current colour, so it must follow the label's colour change,
  // and a second call on the same text would tint the shadow again.
  if (look.tintShadow)
    if (auto* shadow = shoutText.getComponent<eng::ui::Shadow>())
      shadow->effectColor = eng::ui::multiply(shadow->effectColor, label->color);
}

namespace {

// Right-aligned to end just past the pile's middle, above its top, and on screen.
void placeOverPile(GameController& gc, eng::Object& shoutText) {
  eng::Object* root = shoutText.parent();
  auto* rect = root ? root->getComponent<eng::ui::RectTransform>() : nullptr;
  if (!rect || !gc.mainCam || !gc.grabbedMoneySpot || !gc.gameUI) return;
  const float perUnit = eng::ui::placementOf(*gc.gameUI).pixelsPerUnit;
  if (perUnit <= 0) return;
  // The pile's top is worked out from the bill count, so the shout climbs as the stack grows.
  const eng::Vec3 top = gc.grabbedMoneySpot->position() +
                        eng::Vec3{0, tuning::kBillSpacing * static_cast<float>(gc.runState().stackHeight), 0};
  const eng::Vec3 at = gc.mainCam->worldToScreenPoint(top);
  // Half the screen in canvas units turns corner-based points into offsets from the middle: at
  // 1080 pixels wide and 2 pixels per unit, x = 700 becomes 350 - 270 = 80.
  const float halfWidth = static_cast<float>(gc.world().screen().width) / 2 / perUnit;
  const float halfHeight = static_cast<float>(gc.world().screen().height) / 2 / perUnit;
  // With the pivot on the right edge, a longer amount grows leftwards and the clamp below bounds
  // the text's right end.
  rect->pivot.x = 1;
  rect->anchoredPosition = {
      std::min(at.x / perUnit - halfWidth + tuning::kTallyPastPile, halfWidth - tuning::kTallyEdgeMargin),
      at.y / perUnit - halfHeight + tuning::kTallyOverPile};
  if (auto* label = shoutText.getComponent<eng::ui::Text>())
    label->alignment = eng::ui::Alignment::MiddleRight;
}

}  // namespace

void tallyBill(GameController& gc, const tuning::BillKind& kind) {
  auto* tally = gc.getComponent<ShoutTally>();
  // A null here means no tally is running, either because the component is absent or because add()
  // found no live shout. Without the component, each bill gets a shout of its own.
  eng::Object* text = tally && tally->add(kind.amount) ? tally->shout() : nullptr;
  if (!text) {
    text = gc.NewShout(false, 0, 0);
    if (!text) return;
    applyShout(*text, fillAmount(kind.text, kind.amount), kind.look);
    // start() takes the amount as already shown, so the count-up begins only with the next bill.
    if (tally) tally->start(*text, kind.amount);
  }
  // Reused shouts are placed again too, since the pile may have changed height since the last
  // bill.
  placeOverPile(gc, *text);
  // Each bill pops the tally again and gives it a fresh life.
  if (auto* animator = text->getComponent<eng::Animator>()) animator->play(names::kShoutState);
}

void keepShoutsOffTheBlade(GameController& gc, eng::Vec3 bladeTop) {
  auto* feed = gc.getComponent<ShoutFeed>();
  const eng::Object* stackBottom = gc.roundSteps() ? gc.roundSteps()->stackBottom() : nullptr;
  if (!feed || !gc.mainCam || !stackBottom || !gc.gameUI) return;
  const float perUnit = eng::ui::placementOf(*gc.gameUI).pixelsPerUnit;
  if (perUnit <= 0) return;
  // These heights stay measured from the screen's bottom, with no half-screen offset, because the
  // feed compares them with placed rectangles and not with anchored positions.
  const float top = gc.mainCam->worldToScreenPoint(bladeTop).y / perUnit;
  const float bottom = gc.mainCam->worldToScreenPoint(stackBottom->position()).y / perUnit;
  // Sorted because the feed's overlap test needs bottom below top, whichever point projects
  // higher.
  feed->bladeFalls(std::min(bottom, top), std::max(bottom, top));
}

// Moving the vertical anchors off 0.5 is also what makes ShoutFeed treat this shout as an
// announcement: it is no longer lifted, and it ends ordinary shouts it overlaps.
void anchorToTop(GameController& gc, eng::Object& shoutRoot) {
  if (gc.gameUI) shoutRoot.setParent(gc.gameUI.get(), false);
  if (auto* rect = shoutRoot.getComponent<eng::ui::RectTransform>())
    rect->anchorMin.y = rect->anchorMax.y = 1;
}

}  // namespace run
