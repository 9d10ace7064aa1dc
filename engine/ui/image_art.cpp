/*
 * Names an image's art from its sprite, trying icons before the round shape.
 */
#include "engine/ui/image_art.h"

#include "engine/ui/icon_art.h"

namespace eng::ui {

std::string imageArt(const Image& image) {
  if (iconGlyph(image.sprite)) return "icon:" + image.sprite;
  if (image.sprite == kRoundSprite) return "shape:round";
  return "plain";
}

}  // namespace eng::ui
