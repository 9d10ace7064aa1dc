/*
 * Each late update picks the first rule whose screen shows and turns its floor and ceiling into a
 * clip rectangle, adding the ScreenClip if the object has none.
 */
#include "ui/clip_between_ui.h"

#include <algorithm>

#include "engine/render/screen_clip.h"
#include "engine/ui/placement.h"

namespace ui {

namespace {
bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }
}  // namespace

void ClipBetweenUi::onLateUpdate() {
  auto* clip = getComponent<eng::ScreenClip>();
  if (!clip) clip = &object().addComponent<eng::ScreenClip>();
  const auto rule =
      std::find_if(rules.begin(), rules.end(), [](const Rule& r) { return shown(r.whileShown); });
  // Without a matching rule the clip is switched off, and its old rectangle no longer matters.
  clip->setEnabled(rule != rules.end());
  if (rule == rules.end()) return;
  const eng::Screen& screen = world().screen();
  float bottom = 0, top = static_cast<float>(screen.height);
  // A hidden floor or ceiling counts as unset, leaving the screen's edge.
  if (shown(rule->floor)) bottom = eng::ui::screenRect(*rule->floor).max().y;
  if (shown(rule->ceiling)) top = eng::ui::screenRect(*rule->ceiling).y;
  clip->rect = {0, bottom, static_cast<float>(screen.width), std::max(0.0f, top - bottom)};
}

}  // namespace ui
