// Where a text's glyphs really fall inside its box, for tools that check a
// layout without pixels. The renderer's font provides it (render_gl/text_ink);
// a world without one reports no ink.
#pragma once
#include <string_view>

#include "engine/core/module.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace eng::ui {

class TextMeasure : public Module {
 public:
  // The box the glyphs cover when `text` is laid out at pixelsPerEm in `box`
  // (screen pixels), as the renderer lays it out (its font, alignment and best
  // fit); an empty rect at the box's centre when nothing is drawn.
  virtual Rect inkRect(const Text& text, float pixelsPerEm, Rect box) = 0;
};

}  // namespace eng::ui
