// The world's text measure from a font atlas: the same glyph metrics and line
// layout the renderer draws with, so a tool's ink boxes match the pixels.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text_measure.h"
#include "render_gl/font_atlas.h"
#include "render_gl/text_layout.h"

namespace eng {
class World;
}

namespace render_gl {

class AtlasTextMeasure : public eng::ui::TextMeasure {
 public:
  explicit AtlasTextMeasure(FontAtlas atlas) : atlas_(std::move(atlas)), layout_(atlas_) {}
  eng::ui::Rect inkRect(const eng::ui::Text& text, float pixelsPerEm, eng::ui::Rect box) override;

 private:
  FontAtlas atlas_;
  TextLayout layout_;
  std::vector<GlyphQuad> quads_;
};

// Adds a measure baked from the game's fonts (render_gl/font_file.h) to the world;
// false with *error set when the font cannot be read.
bool addTextMeasure(eng::World& world, std::string* error);

}  // namespace render_gl
