/*
 * Searches from the object up through its parents, passing over disabled clips.
 */
#include "engine/render/screen_clip.h"

#include "engine/core/object.h"

namespace eng {

const ScreenClip* ScreenClip::of(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (const auto* clip = o->getComponent<ScreenClip>(); clip && clip->enabled()) return clip;
  return nullptr;
}

}  // namespace eng
