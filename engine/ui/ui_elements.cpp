/*
 * Turns the objects shown on the world's canvases into a flat list of records that a tool can
 * check. drawnElements collects each shown object with its root canvas's sort order, sorts by that
 * order and passes the objects one by one to describe. That appends no record for an object that
 * shows nothing, one for a plain element, and two when a text shares its object with a button,
 * slider or picture.
 */
#include "engine/ui/ui_elements.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/image_art.h"
#include "engine/ui/placement.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_measure.h"

namespace eng::ui {

const char* kindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Button:
      return "button";
    case ElementKind::Text:
      return "text";
    case ElementKind::Image:
      return "image";
    case ElementKind::Panel:
      return "panel";
    case ElementKind::Slider:
      return "slider";
  }
  return "image";
}

namespace {

// Only direct children are looked at, and an active child counts even when it draws nothing
// itself.
bool holdsElements(const Object& object) {
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (object.child(i)->activeInHierarchy()) return true;
  return false;
}

bool draws(const Image* image) { return image && image->isActiveAndEnabled() && image->displayColor().a > 0; }
bool draws(const Text* text) {
  return text && text->isActiveAndEnabled() && !text->text.empty() && text->color.a > 0;
}

void describe(Object& object, TextMeasure* measure, std::vector<UiElement>& out) {
  const auto* button = object.getComponent<Button>();
  const auto* slider = object.getComponent<Slider>();
  const auto* image = object.getComponent<Image>();
  const auto* text = object.getComponent<Text>();
  const bool pressable = button && button->acceptsPress();
  if (!pressable && !(slider && slider->isActiveAndEnabled()) && !draws(image) && !draws(text)) return;
  const Placement place = placementOf(object);
  UiElement e;
  e.path = object.path();
  e.rect = place.screenRect();
  e.object = &object;
  // A button that can't be pressed is still listed while its image draws, with interactable false.
  // Without a drawing image it falls through, so its object may be listed as a slider or text
  // instead.
  if (button && (pressable || draws(image))) {
    e.kind = ElementKind::Button;
    e.interactable = pressable;
    e.hidden = !draws(image) && !draws(text);
  } else if (slider && slider->isActiveAndEnabled()) {
    e.kind = ElementKind::Slider;
  } else if (draws(image)) {
    e.kind = holdsElements(object) ? ElementKind::Panel : ElementKind::Image;
    e.art = imageArt(*image);
  } else if (draws(text)) {
    e.kind = ElementKind::Text;
  } else {
    return;
  }
  out.push_back(e);
  // A text on a picture of its own object is listed beside it.
  if (draws(text) && e.kind != ElementKind::Text) {
    // The copy keeps the path, rect and object. hidden needs no reset, because a text that draws
    // has already made it false.
    e.kind = ElementKind::Text;
    e.interactable = false;
    e.art.clear();
    out.push_back(e);
  }
  // Whenever the text draws, the last record is the text's own, whether pushed first or as the
  // copy. Font size 14 at 2 pixels per unit and a vertical scale of 1.5 is measured at 42 pixels.
  if (draws(text) && measure) {
    const float px = static_cast<float>(text->fontSize) * place.pixelsPerUnit * place.scale.y;
    out.back().inkRect = measure->inkRect(*text, px, out.back().rect);
  }
}

}  // namespace

void drawnElements(const World& world, std::vector<UiElement>& out) {
  struct Shown {
    Object* object;
    int sortOrder;
  };
  std::vector<Shown> shown;
  forEachShown(world, [&](Object& o, const Canvas& root) { shown.push_back({&o, root.sortOrder}); });
  // Stability matters: objects of equal sort order keep the order in which they were visited.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const Shown& a, const Shown& b) { return a.sortOrder < b.sortOrder; });
  auto* measure = world.findModule<TextMeasure>();
  for (const Shown& s : shown) describe(*s.object, measure, out);
}

}  // namespace eng::ui
