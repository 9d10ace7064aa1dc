// A text label drawn inside its RectTransform.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/alignment.h"

namespace eng::ui {

class Text : public ComponentOf<Text> {
 public:
  std::string text;
  Color color = Color::black();
  int fontSize = 14;
  Alignment alignment = Alignment::UpperLeft;
};

}  // namespace eng::ui
