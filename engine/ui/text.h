// A text label drawn inside its RectTransform.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/alignment.h"

namespace eng::ui {

// Body for reading; Display (bold geometric) for titles, buttons and shouts.
enum class TextFont : std::uint8_t { Body, Display };

class Text : public ComponentOf<Text> {
 public:
  std::string text;
  TextFont font = TextFont::Body;
  // Best fit: a text that would overflow its rectangle is drawn smaller, down
  // to this share of fontSize (1 lets it overflow at its size).
  float minSizeShare = 0.4f;
  Color color = Color::black();
  int fontSize = 14;
  Alignment alignment = Alignment::UpperLeft;
};

}  // namespace eng::ui
