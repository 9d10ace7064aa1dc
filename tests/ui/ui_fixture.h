// A world with input and the event system, a root canvas, and helpers that
// place buttons by canvas units and tap at screen points from the lower left.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui::testing {

class UiTest : public ::testing::Test {
 public:
  std::deque<int> counts_;  // click counters; stable addresses
  World world;
  Input& input = world.addModule(std::make_unique<Input>());
  EventSystem& events = world.addModule(std::make_unique<EventSystem>());
  Object& canvasObject = world.createObject("Canvas");
  Canvas& canvas = canvasObject.addComponent<Canvas>();

  // An element whose lower-left corner sits at (x, y) of its parent's rectangle.
  static RectTransform& place(Object& o, float x, float y, float w, float h) {
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    return rt;
  }
  Button& addButton(const std::string& name, float x, float y, float w, float h, Object* parent = nullptr) {
    Object& o = world.createObject(name, parent ? parent : &canvasObject);
    place(o, x, y, w, h);
    o.addComponent<Image>();
    return o.addComponent<Button>();
  }
  int& countClicks(Button& button) {
    int& count = counts_.emplace_back(0);
    button.addOnClick([&count] { ++count; });
    return count;
  }

  // Screen points from the lower left, fed as a platform would (from the upper left).
  float flip(float y) const { return static_cast<float>(world.screen().height) - y; }
  void down(float x, float y) { input.pointerDown(x, flip(y)); }
  void move(float x, float y) { input.pointerMove(x, flip(y)); }
  void up(float x, float y) { input.pointerUp(x, flip(y)); }
  void frame() { world.tick(1.0f / 60); }
  void tap(float x, float y) {
    down(x, y);
    frame();
    up(x, y);
    frame();
  }
};

}  // namespace eng::ui::testing
