/*
 * Moves the text's hue on a step each update from a random start; the running hue is kept in the
 * text's own colour.
 */
#include "ui/rainbow_text_controller.h"

#include <cmath>

#include "engine/ui/text.h"

namespace ui {

void RainbowTextController::onUpdate() {
  auto* text = getComponent<eng::ui::Text>();
  if (!text) return;
  const eng::Hsv hsv = eng::toHsv(text->color);
  float hue = init ? hsv.h : world().random().value();
  hue += world().time().deltaTime * speed * 2;
  // Keeps only the fraction: a hue of 1.2 wraps to 0.2.
  hue -= std::floor(hue);
  text->color = eng::Color::hsv(hue, hsv.s, hsv.v, text->color.a);
  init = true;
}

}  // namespace ui
