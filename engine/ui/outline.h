// An outline round the object's text: the glyphs drawn thicker in the effect
// colour under the text itself, so it reads over whatever lies behind.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng::ui {

class Outline : public ComponentOf<Outline> {
 public:
  Color effectColor{0.03f, 0.02f, 0.06f, 1};
  float width = 0.08f;  // share of the font size; the renderer draws at most the field's reach
};

}  // namespace eng::ui
