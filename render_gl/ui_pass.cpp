/*
 * Rebuilds the UI batch from the world on each build. It first collects the shown objects that
 * have an image or a text, sorts them by canvas order, then emits geometry for each in turn. Batch
 * order is drawing order, so a shadow has to be added before the graphic it lies under. Solid
 * shapes and glyphs share one vertex format and one atlas, which lets them sit in the same batch.
 * The shown, fan and glyph vectors are scratch space reused between calls.
 */
#include "render_gl/ui_pass.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/shadow.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/text.h"
#include "render_gl/fill_geometry.h"

namespace render_gl {

namespace {

// The UI shader needs a softness above zero; 0.01 ramps from 0.49 to 0.51, so a full texel gives
// full coverage.
constexpr float kSolidSoftness = 0.01f;
// Corners of a round picture's outline.
constexpr int kRoundSegments = 48;

eng::ui::Rect moved(eng::ui::Rect r, eng::Vec2 by) { return {r.x + by.x, r.y + by.y, r.width, r.height}; }

// The shadow's colour takes the graphic's own transparency too.
Rgba8 shadowColor(const eng::ui::Shadow& shadow, float graphicAlpha) {
  eng::Color c = shadow.effectColor;
  c.a *= graphicAlpha;
  return toRgba8(c);
}

}  // namespace

void UiPass::build(const eng::World& world, std::vector<char32_t>* missing) {
  batch_.clear();
  shown_.clear();
  eng::ui::forEachShown(world, [this](eng::Object& o, const eng::ui::Canvas& root) {
    if (o.getComponent<eng::ui::Image>() || o.getComponent<eng::ui::Text>())
      shown_.push_back({&o, root.sortOrder});
  });
  // The sort must be stable: objects with equal sortOrder keep the order in which forEachShown
  // visited them.
  std::stable_sort(shown_.begin(), shown_.end(),
                   [](const Shown& a, const Shown& b) { return a.sortOrder < b.sortOrder; });
  for (const Shown& s : shown_) {
    const auto* image = s.object->getComponent<eng::ui::Image>();
    const auto* text = s.object->getComponent<eng::ui::Text>();
    // The alpha test uses the display colour, so a fully transparent image adds neither itself nor
    // a shadow.
    const bool drawImage = image && image->isActiveAndEnabled() && image->displayColor().a > 0;
    const bool drawText = text && text->isActiveAndEnabled() && !text->text.empty() && text->color.a > 0;
    if (!drawImage && !drawText) continue;
    const eng::ui::Placement place = eng::ui::placementOf(*s.object);
    if (const auto* shadow = s.object->getComponent<eng::ui::Shadow>();
        shadow && shadow->isActiveAndEnabled()) {
      // The distance is in canvas units and becomes pixels here: 2 units at 1.5 pixels per unit
      // and scale 2 move the shadow by 6 pixels.
      const eng::Vec2 offset{shadow->effectDistance.x * place.pixelsPerUnit * place.scale.x,
                             shadow->effectDistance.y * place.pixelsPerUnit * place.scale.y};
      if (drawImage) addImage(*image, place, offset, shadowColor(*shadow, image->displayColor().a));
      // Shadow and text each run a layout, so a missing character can be appended to the list
      // twice.
      if (drawText) addText(*text, place, offset, shadowColor(*shadow, text->color.a), missing);
    }
    if (drawImage) addImage(*image, place, {0, 0}, toRgba8(image->displayColor()));
    if (drawText) addText(*text, place, {0, 0}, toRgba8(text->color), missing);
  }
}

void UiPass::addSolidRect(eng::ui::Rect r, Rgba8 color) {
  // All corners use the same atlas point, so the lookup is constant across the quad and its
  // outline comes from the geometry alone.
  const float u = atlas_.solidU(), v = atlas_.solidV();
  batch_.addQuad({r.x, r.y, u, v, color, kSolidSoftness}, {r.x + r.width, r.y, u, v, color, kSolidSoftness},
                 {r.x + r.width, r.y + r.height, u, v, color, kSolidSoftness},
                 {r.x, r.y + r.height, u, v, color, kSolidSoftness});
}

void UiPass::addImage(const eng::ui::Image& image, const eng::ui::Placement& place, eng::Vec2 offset,
                      Rgba8 color) {
  const eng::ui::Rect r = moved(place.screenRect(), offset);
  const float fill = image.clampedFill();
  if (fill <= 0 || r.width <= 0 || r.height <= 0) return;
  const bool round = image.sprite == eng::ui::kRoundSprite;
  // One quad is enough for a square picture that is full or filled horizontally; other partial
  // fills go through the fan below.
  if (!round && (fill >= 1 || image.fillMethod == eng::ui::FillMethod::Horizontal)) {
    addSolidRect(horizontalFill(r, fill), color);
    return;
  }
  // Only the radial method cuts a round picture; with another method any fill above 0 draws the
  // whole disc.
  if (round)
    roundFillFan(r, image.fillMethod == eng::ui::FillMethod::Radial ? fill : 1, kRoundSegments, fan_);
  else
    radialFillFan(r, fill, fan_);
  // Every triangle shares point 0, so n points give n - 2 triangles: 5 points make 3, and fewer
  // than 3 make none.
  if (fan_.size() < 3) return;
  const float u = atlas_.solidU(), v = atlas_.solidV();
  UiVertex* out = batch_.addVertices(fan_.size());
  for (std::size_t i = 0; i < fan_.size(); ++i) out[i] = {fan_[i].x, fan_[i].y, u, v, color, kSolidSoftness};
  // The fan runs clockwise on screen; culling is off for the UI.
  for (std::uint32_t i = 1; i + 1 < fan_.size(); ++i) batch_.addTriangle(0, i, i + 1);
}

// Half the field's change per screen pixel becomes the edge's half-width: with valuePerEm 8 at 32
// pixels, 0.5 * 8 / 32 = 0.125. The clamp keeps it above zero for the shader.
void UiPass::addText(const eng::ui::Text& text, const eng::ui::Placement& place, eng::Vec2 offset,
                     Rgba8 color, std::vector<char32_t>* missing) {
  const float px = static_cast<float>(text.fontSize) * place.pixelsPerUnit * place.scale.y;
  // Text under one pixel is skipped, which also keeps the later division by px away from zero.
  if (px < 1) return;
  glyphs_.clear();
  layout_.layout(text.text, px, moved(place.screenRect(), offset), text.alignment, glyphs_, missing);
  // About one screen pixel of antialiasing at this size.
  const float softness = std::clamp(0.5f * atlas_.valuePerEm() / px, 0.01f, 0.25f);
  for (const GlyphQuad& q : glyphs_) {
    const eng::ui::Rect& r = q.rect;
    // v1 goes with the quad's lower edge and v0 with the upper; swapping them would turn the
    // glyphs upside down.
    batch_.addQuad({r.x, r.y, q.u0, q.v1, color, softness}, {r.x + r.width, r.y, q.u1, q.v1, color, softness},
                   {r.x + r.width, r.y + r.height, q.u1, q.v0, color, softness},
                   {r.x, r.y + r.height, q.u0, q.v0, color, softness});
  }
}

}  // namespace render_gl
