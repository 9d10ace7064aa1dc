// Colour arithmetic the UI needs: tints multiply component by component.
#pragma once
#include "engine/core/math.h"

namespace eng::ui {

constexpr Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace eng::ui
