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
#include "run/run_helpers.h"
#include "run/shout_feed.h"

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

namespace run {

void applyShout(eng::Object& shoutText, std::string_view text, const run_tuning::ShoutLook& look) {
  auto* label = shoutText.getComponent<eng::ui::Text>();
  if (!label) return;
  label->text.assign(text.data(), text.size());
  if (look.setColor) label->color = look.color;
  if (look.fontSize > 0) label->fontSize = look.fontSize;
  if (look.speed > 0)
    if (auto* animator = shoutText.getComponent<eng::Animator>()) animator->setSpeed(look.speed);
  if (look.tintShadow)
    if (auto* shadow = shoutText.getComponent<eng::ui::Shadow>())
      shadow->effectColor = eng::ui::multiply(shadow->effectColor, label->color);
}

void keepShoutsOffTheBlade(GameController& gc, eng::Vec3 bladeTop) {
  auto* feed = gc.getComponent<ShoutFeed>();
  if (!feed || !gc.mainCam || !gc.targetStackPosition || !gc.gameUI) return;
  const float perUnit = eng::ui::placementOf(*gc.gameUI).pixelsPerUnit;
  if (perUnit <= 0) return;
  const float top = gc.mainCam->worldToScreenPoint(bladeTop).y / perUnit;
  const float bottom = gc.mainCam->worldToScreenPoint(gc.targetStackPosition->position()).y / perUnit;
  feed->bladeFalls(std::min(bottom, top), std::max(bottom, top));
}

void anchorToTop(GameController& gc, eng::Object& shoutRoot) {
  if (gc.gameUI) shoutRoot.setParent(gc.gameUI.get(), false);
  if (auto* rect = shoutRoot.getComponent<eng::ui::RectTransform>())
    rect->anchorMin.y = rect->anchorMax.y = 1;
}

}  // namespace run
