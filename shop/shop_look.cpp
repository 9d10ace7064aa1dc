/*
 * Paints a ShopSprite onto a UI object, overwriting picture, colour and text together, so an empty
 * caption clears the text already there.
 */
#include "shop/shop_look.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace shop {

void applySprite(eng::Object& target, const ShopSprite& sprite) {
  if (auto* image = target.getComponent<eng::ui::Image>()) {
    image->sprite = sprite.name;
    image->color = sprite.color;
  }
  if (auto* caption = target.getComponentInChildren<eng::ui::Text>(true)) caption->text = sprite.caption;
}

}  // namespace shop
