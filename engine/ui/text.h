// A text label drawn inside its RectTransform.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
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

// Sets the label a possibly empty reference names; an unchanged text is left as it is.
inline void setText(const Ref<Text>& label, std::string_view text) {
  if (label && label->text != text) label->text.assign(text.data(), text.size());
}

}  // namespace eng::ui
