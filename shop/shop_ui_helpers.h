// Small switches the shop flips on its UI objects.
#pragma once
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace shop {

inline void setInteractable(const eng::Ref<eng::Object>& o, bool on) {
  if (!o) return;
  if (auto* button = o->getComponent<eng::ui::Button>()) button->setInteractable(on);
}

// Runs or stops a control's attention animation; a stopped one rests at its own size.
inline void setAnimating(const eng::Ref<eng::Object>& o, bool on) {
  if (!o) return;
  auto* animator = o->getComponent<eng::Animator>();
  if (!animator) return;
  animator->setEnabled(on);
  if (!on) o->setLocalScale(eng::Vec3::one());
}

}  // namespace shop
