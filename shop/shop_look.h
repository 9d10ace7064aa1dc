// A named picture of the shop's UI (a banner, a page icon, a network's label):
// the sprite's name, its colour, and the caption written over it.
#pragma once
#include <string>

#include "engine/core/math.h"

namespace eng {
class Object;
}

namespace shop {

struct ShopSprite {
  std::string name;
  eng::Color color = eng::Color::white();
  std::string caption;
};

// Puts the sprite on the object's image and its caption on the first text
// under it (the object's own text when it has one); missing parts are skipped.
void applySprite(eng::Object& target, const ShopSprite& sprite);

}  // namespace shop
