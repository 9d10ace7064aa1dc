#include "render_gl/text_ink.h"

#include <algorithm>

#include "engine/core/world.h"
#include "render_gl/font_file.h"

namespace render_gl {

namespace {
constexpr float kFar = 1e9f;
}  // namespace

eng::ui::Rect AtlasTextMeasure::inkRect(const eng::ui::Text& text, float pixelsPerEm, eng::ui::Rect box) {
  quads_.clear();
  layout_.layout(text.text, pixelsPerEm, box, text.alignment, quads_, nullptr,
                 textOptions(text, pixelsPerEm));
  if (quads_.empty()) return {box.center().x, box.center().y, 0, 0};
  // A glyph's quad holds its outline plus the distance field's margin, where the
  // field falls from the edge value to nothing.
  const float margin = FontAtlas::kEdge / atlas_.valuePerEm() * pixelsPerEm;
  float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
  for (const GlyphQuad& q : quads_) {
    x0 = std::min(x0, q.rect.x + margin);
    y0 = std::min(y0, q.rect.y + margin);
    x1 = std::max(x1, q.rect.x + q.rect.width - margin);
    y1 = std::max(y1, q.rect.y + q.rect.height - margin);
  }
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool addTextMeasure(eng::World& world, std::string* error) {
  auto atlas = bakeGameAtlas(gameFontPaths(), error);
  if (!atlas) return false;
  world.addModule(std::make_unique<AtlasTextMeasure>(std::move(*atlas)));
  return true;
}

}  // namespace render_gl
