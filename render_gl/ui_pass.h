// The UI on screen as one batch of screen-pixel quads, in drawing order: root
// canvases by sort order (ties in hierarchy order), and inside each, parents
// before children and earlier siblings first. Each object draws its drop
// shadow, then its image (colour, tint and partial fill; round when its sprite
// is eng::ui::kRoundSprite; the icon font's picture when its sprite names an
// icon; a rounded rectangle with outline and lip when it has an
// eng::ui::Frame), then its text's outline (eng::ui::Outline) and its text, all turned
// with the element's rotation, then scaled and faded by any
// eng::ui::Presentation on it or above it. A shadow under an outlined text
// has the outline's shape.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "render_gl/batch.h"
#include "render_gl/font_atlas.h"
#include "render_gl/text_layout.h"
#include "render_gl/vertex_formats.h"

namespace eng {
class World;
class Object;
}  // namespace eng

namespace eng::ui {
class Canvas;
class Image;
class Text;
struct Placement;
}  // namespace eng::ui

namespace render_gl {

// Where one text's own glyphs (not its shadow or outline) lie in the batch.
struct DrawnText {
  const eng::ui::Text* text;
  std::size_t firstVertex, endVertex;
};

class UiPass {
 public:
  explicit UiPass(const FontAtlas& atlas) : atlas_(atlas), layout_(atlas) {}

  // Characters that texts asked for and the atlas lacks are added to *missing.
  void build(const eng::World& world, std::vector<char32_t>* missing = nullptr);
  const Batch<UiVertex>& batch() const { return batch_; }
  // The texts of the last build, in drawing order (for tools that read the pixels around them).
  const std::vector<DrawnText>& texts() const { return texts_; }

 private:
  struct Shown {
    eng::Object* object;
    int sortOrder;
    std::uint32_t walked;  // place in the hierarchy walk
  };
  void addImage(const eng::ui::Image& image, const eng::ui::Placement& place, eng::Vec2 offset, Rgba8 color);
  void addText(const eng::ui::Text& text, const eng::ui::Placement& place, eng::Vec2 offset, Rgba8 color,
               std::vector<char32_t>* missing, float outlineWidth = 0);
  void addSolidRect(eng::ui::Rect r, Rgba8 color);
  // A rectangle with rounded corners (radii in pixels, the top pair and the bottom pair), its
  // edge fading over `softness` pixels either side; only a band `ring` pixels wide inside its
  // edge when `ring` is above 0.
  void addRoundedRect(eng::ui::Rect r, float radiusTop, float radiusBottom, float softness, Rgba8 color,
                      float ring = 0);
  void addFramedImage(const eng::ui::Image& image, const eng::ui::Placement& place, float press);
  void addFrameShadow(const eng::ui::Image& image, const eng::ui::Placement& place, eng::Vec2 offset,
                      float softness, Rgba8 color);
  void addIcon(char32_t icon, eng::ui::Rect r, Rgba8 color);
  float softnessAt(float pixelsPerEm) const;
  // The field value drawn as the edge of a glyph thickened by `width` em, within the field's reach.
  float edgeFor(float width, float softness) const;
  // Turns the vertices added since `first` by `angle` (radians, counter-clockwise) about `pivot`.
  void turnSince(std::size_t first, eng::Vec2 pivot, float angle);
  // Scales, fades and sinks the vertices added since `first` by the object's and its parents'
  // eng::ui::Presentation.
  void presentSince(std::size_t first, std::size_t ownSinkFrom, const eng::Object& object);

  const FontAtlas& atlas_;
  TextLayout layout_;
  std::vector<Shown> shown_;
  std::vector<eng::Vec2> fan_;
  std::vector<GlyphQuad> glyphs_;
  Batch<UiVertex> batch_;
  std::vector<DrawnText> texts_;
};

}  // namespace render_gl
