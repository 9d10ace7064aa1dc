// An axis-aligned rectangle given by its lower-left corner and size.
#pragma once
#include "engine/core/math.h"

namespace eng::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so a tap on a shared border hits both neighbours.
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr Rect scaled(float s) const { return {x * s, y * s, width * s, height * s}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng::ui
