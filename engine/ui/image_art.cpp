#include "engine/ui/image_art.h"

namespace eng::ui {

std::string imageArt(const Image& image) {
  if (image.sprite == kRoundSprite) return "shape:round";
  return "plain";
}

}  // namespace eng::ui
