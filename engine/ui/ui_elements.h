// Every UI element drawn this frame, in drawing order, with where it lies on
// screen: what a tool needs to check a layout without pixels.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rect.h"

namespace eng {
class World;
class Object;
}  // namespace eng

namespace eng::ui {

enum class ElementKind { Button, Text, Image, Panel, Slider };
const char* kindName(ElementKind kind);

struct UiElement {
  std::string path;
  ElementKind kind = ElementKind::Image;
  Rect rect;                    // screen pixels from the lower left, after every scale
  bool interactable = false;    // buttons: whether a tap can click it now
  bool hidden = false;          // buttons that draw nothing (hidden developer taps)
  std::optional<Rect> inkRect;  // texts: the glyphs' box, when the world can measure text
  std::string art;              // images and panels: what draws them (image_art.h)
  const Object* object = nullptr;
};

// A button is listed once (its own picture is the button); a picture with
// other elements on it is a panel. Texts and pictures that draw nothing (empty,
// fully transparent) are left out; buttons are listed while they can be pressed.
void drawnElements(const World& world, std::vector<UiElement>& out);

}  // namespace eng::ui
