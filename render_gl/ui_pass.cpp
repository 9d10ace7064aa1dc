#include "render_gl/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/icon_art.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/placement.h"
#include "engine/ui/presentation.h"
#include "engine/ui/shadow.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/text.h"
#include "render_gl/fill_geometry.h"

namespace render_gl {

namespace {

constexpr float kSolidSoftness = 0.01f;
// Half-width of a rounded rectangle's antialiased edge, in pixels.
constexpr float kEdgeSoftness = 0.6f;
// How much darker a raised button's face is when pushed all the way down, and its lip and outline
// when the frame gives them no colour of their own.
constexpr float kPressedDarken = 0.18f;
constexpr float kLipShade = 0.62f;
constexpr float kBorderShade = 0.45f;
// Corners of a round picture's outline.
constexpr int kRoundSegments = 48;
// The lowest edge value an outline is drawn at, above the antialiasing: the
// field is 0 beyond its reach, and a quad's empty margin must stay unseen.
constexpr float kLowestEdge = 0.03f;
// An outline is at least this wide on screen, so that a small text's still reads.
constexpr float kLeastOutlinePixels = 2.5f;

eng::ui::Rect moved(eng::ui::Rect r, eng::Vec2 by) { return {r.x + by.x, r.y + by.y, r.width, r.height}; }

Rgba8 darker(Rgba8 c, float keep) {
  const auto part = [keep](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(v) * keep));
  };
  return {part(c.r), part(c.g), part(c.b), c.a};
}

// A frame's own colour tinted and faded as the image is (a clear image's outline keeps its own),
// or the face's colour shaded when it has none.
Rgba8 frameColor(eng::Color own, const eng::ui::Image& image, Rgba8 face, float shade) {
  if (own.a <= 0) return darker(face, shade);
  eng::Color c = eng::ui::multiply(own, image.tint);
  if (image.color.a > 0) c.a *= image.color.a;
  return toRgba8(c);
}

const eng::ui::Presentation* lookOf(const eng::Object& o) {
  const auto* look = o.getComponent<eng::ui::Presentation>();
  return look && look->isActiveAndEnabled() && look->changesLook() ? look : nullptr;
}

// How far a raised button's press has sunk its face, in screen pixels.
float sinkOf(const eng::Object& button, float press) {
  const auto* image = button.getComponent<eng::ui::Image>();
  if (!image || press <= 0) return 0;
  const eng::ui::Placement place = eng::ui::placementOf(button);
  return std::min(press, 1.0f) * image->frame.depth * place.pixelsPerUnit * place.scale.y;
}

// A shadow's or outline's colour takes the graphic's own transparency too.
Rgba8 effectColor(eng::Color c, float graphicAlpha) {
  c.a *= graphicAlpha;
  return toRgba8(c);
}

}  // namespace

void UiPass::build(const eng::World& world, std::vector<char32_t>* missing) {
  batch_.clear();
  shown_.clear();
  texts_.clear();
  eng::ui::forEachShown(world, [this](eng::Object& o, const eng::ui::Canvas& root) {
    if (o.getComponent<eng::ui::Image>() || o.getComponent<eng::ui::Text>())
      shown_.push_back({&o, root.sortOrder, static_cast<std::uint32_t>(shown_.size())});
  });
  // Sorted in place, without the buffer a stable sort would take; the walk's order breaks ties.
  std::sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.walked < b.walked;
  });
  for (const Shown& s : shown_) {
    const auto* image = s.object->getComponent<eng::ui::Image>();
    const auto* text = s.object->getComponent<eng::ui::Text>();
    const bool drawImage =
        image && image->isActiveAndEnabled() &&
        (image->displayColor().a > 0 || (image->frame.border > 0 && image->frame.borderColor.a > 0));
    const bool drawText = text && text->isActiveAndEnabled() && !text->text.empty() && text->color.a > 0;
    if (!drawImage && !drawText) continue;
    const eng::ui::Placement place = eng::ui::placementOf(*s.object);
    const std::size_t first = batch_.vertices().size();
    const bool framed = drawImage && image->frame.shaped();
    const auto* outline = drawText ? s.object->getComponent<eng::ui::Outline>() : nullptr;
    const float outlineWidth = outline && outline->isActiveAndEnabled() ? outline->width : 0;
    if (const auto* shadow = s.object->getComponent<eng::ui::Shadow>();
        shadow && shadow->isActiveAndEnabled()) {
      const eng::Vec2 offset{shadow->effectDistance.x * place.pixelsPerUnit * place.scale.x,
                             shadow->effectDistance.y * place.pixelsPerUnit * place.scale.y};
      if (framed)
        addFrameShadow(*image, place, offset, shadow->softness,
                       effectColor(shadow->effectColor, image->displayColor().a));
      else if (drawImage)
        addImage(*image, place, offset, effectColor(shadow->effectColor, image->displayColor().a));
      if (drawText)
        addText(*text, place, offset, effectColor(shadow->effectColor, text->color.a), missing, outlineWidth);
    }
    const eng::ui::Presentation* look = lookOf(*s.object);
    if (framed)
      addFramedImage(*image, place, look ? look->press : 0);
    else if (drawImage)
      addImage(*image, place, {0, 0}, toRgba8(image->displayColor()));
    // A framed image sinks its own face; what else the object draws sinks with its press below.
    const std::size_t sinksFrom = batch_.vertices().size();
    if (outlineWidth > 0)
      addText(*text, place, {0, 0}, effectColor(outline->effectColor, text->color.a), missing, outlineWidth);
    if (drawText) {
      const std::size_t glyphsFrom = batch_.vertices().size();
      addText(*text, place, {0, 0}, toRgba8(text->color), missing);
      texts_.push_back({text, glyphsFrom, batch_.vertices().size()});
    }
    if (place.rotation != 0) turnSince(first, place.screenPivot(), place.rotation);
    presentSince(first, framed ? sinksFrom : first, *s.object);
  }
}

// Each Presentation from the object up to its root, the nearest first: an outer
// one scales everything under it, inner scalings included. A pressed button's
// children sink with its face; the object's own press moves only what it drew
// from `ownSinkFrom`.
void UiPass::presentSince(std::size_t first, std::size_t ownSinkFrom, const eng::Object& object) {
  for (const eng::Object* o = &object; o; o = o->parent()) {
    const eng::ui::Presentation* look = lookOf(*o);
    if (!look) continue;
    if (const float sink = sinkOf(*o, look->press); sink > 0)
      batch_.changeVerticesFrom(o == &object ? ownSinkFrom : first, [&](UiVertex& v) { v.y -= sink; });
    const eng::Vec2 c = eng::ui::screenRect(*o).center();
    const float k = look->scale, alpha = std::clamp(look->alpha, 0.0f, 1.0f);
    if (k == 1 && alpha == 1) continue;
    batch_.changeVerticesFrom(first, [&](UiVertex& v) {
      v.x = c.x + k * (v.x - c.x);
      v.y = c.y + k * (v.y - c.y);
      v.color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(v.color.a) * alpha));
    });
  }
}

void UiPass::addRoundedRect(eng::ui::Rect r, float radiusTop, float radiusBottom, float softness, Rgba8 color,
                            float ring) {
  if (r.width <= 0 || r.height <= 0 || color.a == 0) return;
  const float hw = r.width * 0.5f, hh = r.height * 0.5f, most = std::min(hw, hh);
  radiusTop = std::clamp(radiusTop, 0.0f, most);
  radiusBottom = std::clamp(radiusBottom, 0.0f, most);
  const float m = softness + 1;  // the quad reaches past the edge so the fade is whole
  const eng::Vec2 c = r.center();
  const auto at = [&](float dx, float dy) {
    return UiVertex{c.x + dx, c.y + dy, dx, dy, color, softness, ring, hw, hh, radiusTop, radiusBottom};
  };
  batch_.addQuad(at(-hw - m, -hh - m), at(hw + m, -hh - m), at(hw + m, hh + m), at(-hw - m, hh + m));
}

namespace {
// A framed image's rectangle on screen, shortened from the left by a horizontal fill.
eng::ui::Rect framedRect(const eng::ui::Image& image, const eng::ui::Placement& place) {
  const eng::ui::Rect r = place.screenRect();
  return image.fillMethod == eng::ui::FillMethod::Horizontal ? horizontalFill(r, image.clampedFill()) : r;
}
eng::ui::Rect inset(eng::ui::Rect r, float by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}
}  // namespace

void UiPass::addFrameShadow(const eng::ui::Image& image, const eng::ui::Placement& place, eng::Vec2 offset,
                            float softness, Rgba8 color) {
  const float unit = place.pixelsPerUnit * place.scale.y;
  const eng::ui::Frame& f = image.frame;
  const float radius = f.radius * unit;
  addRoundedRect(moved(framedRect(image, place), offset), radius, f.squareBottom ? 0 : radius,
                 std::max(softness * unit, kEdgeSoftness), color);
}

// The outline, then the lip along the bottom, then the face standing on it: a
// press lowers the face and the outline's top onto the lip.
void UiPass::addFramedImage(const eng::ui::Image& image, const eng::ui::Placement& place, float press) {
  const float unit = place.pixelsPerUnit * place.scale.y;
  const eng::ui::Frame& f = image.frame;
  eng::ui::Rect outline = framedRect(image, place);
  const float border = std::max(f.border * unit, 0.0f);
  const float depth = std::clamp(f.depth * unit, 0.0f, std::max(outline.height - 2 * border, 0.0f));
  const float sink = std::clamp(press, 0.0f, 1.0f) * depth;
  outline.height -= sink;
  const float radius = f.radius * unit, bottomRadius = f.squareBottom ? 0 : radius;
  const Rgba8 face =
      darker(toRgba8(image.displayColor()), 1 - kPressedDarken * std::clamp(press, 0.0f, 1.0f));
  // A clear face leaves only the outline: a frame round what lies behind.
  if (face.a == 0) {
    addRoundedRect(outline, radius, bottomRadius, kEdgeSoftness, frameColor(f.borderColor, image, face, 1),
                   border);
    return;
  }
  if (border > 0) {
    addRoundedRect(outline, radius, bottomRadius, kEdgeSoftness,
                   frameColor(f.borderColor, image, face, kBorderShade));
  }
  const eng::ui::Rect inner = inset(outline, border);
  const float innerRadius = std::max(radius - border, 0.0f), innerBottom = f.squareBottom ? 0 : innerRadius;
  if (depth - sink > 0) {
    addRoundedRect({inner.x, inner.y, inner.width, inner.height - (depth - sink)}, innerRadius, innerBottom,
                   kEdgeSoftness, frameColor(f.depthColor, image, face, kLipShade));
  }
  addRoundedRect({inner.x, inner.y + (depth - sink), inner.width, inner.height - (depth - sink)}, innerRadius,
                 innerBottom, kEdgeSoftness, face);
}

void UiPass::turnSince(std::size_t first, eng::Vec2 pivot, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  batch_.changeVerticesFrom(first, [&](UiVertex& v) {
    const float dx = v.x - pivot.x, dy = v.y - pivot.y;
    v.x = pivot.x + c * dx - s * dy;
    v.y = pivot.y + s * dx + c * dy;
  });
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
  if (const char32_t icon = eng::ui::iconGlyph(image.sprite)) {
    addIcon(icon, r, color);
    return;
  }
  const bool round = image.sprite == eng::ui::kRoundSprite;
  if (!round && (fill >= 1 || image.fillMethod == eng::ui::FillMethod::Horizontal)) {
    addSolidRect(horizontalFill(r, fill), color);
    return;
  }
  if (round)
    roundFillFan(r, image.fillMethod == eng::ui::FillMethod::Radial ? fill : 1, kRoundSegments, fan_);
  else
    radialFillFan(r, fill, fan_);
  if (fan_.size() < 3) return;
  const float u = atlas_.solidU(), v = atlas_.solidV();
  UiVertex* out = batch_.addVertices(fan_.size());
  for (std::size_t i = 0; i < fan_.size(); ++i) out[i] = {fan_[i].x, fan_[i].y, u, v, color, kSolidSoftness};
  // The fan runs clockwise on screen; culling is off for the UI.
  for (std::uint32_t i = 1; i + 1 < fan_.size(); ++i) batch_.addTriangle(0, i, i + 1);
}

// The icon's ink (its quad less the distance-field margin) fitted into the
// rectangle, keeping its shape, and centred.
void UiPass::addIcon(char32_t icon, eng::ui::Rect r, Rgba8 color) {
  const Glyph* g = atlas_.find(Face::Icons, icon);
  if (!g || !g->visible) return;
  const float pad = atlas_.padding();
  const float inkW = g->x1 - g->x0 - 2 * pad, inkH = g->y1 - g->y0 - 2 * pad;
  if (inkW <= 0 || inkH <= 0) return;
  const float px = std::min(r.width / inkW, r.height / inkH);  // pixels per em
  const eng::Vec2 c = r.center();
  const float x0 = c.x - (inkW * 0.5f + pad) * px, y0 = c.y - (inkH * 0.5f + pad) * px;
  const float x1 = c.x + (inkW * 0.5f + pad) * px, y1 = c.y + (inkH * 0.5f + pad) * px;
  const float softness = softnessAt(px);
  batch_.addQuad({x0, y0, g->u0, g->v1, color, softness}, {x1, y0, g->u1, g->v1, color, softness},
                 {x1, y1, g->u1, g->v0, color, softness}, {x0, y1, g->u0, g->v0, color, softness});
}

// About one screen pixel of antialiasing at this size.
float UiPass::softnessAt(float pixelsPerEm) const {
  return std::clamp(0.5f * atlas_.valuePerEm() / pixelsPerEm, 0.01f, 0.25f);
}

float UiPass::edgeFor(float width, float softness) const {
  if (width <= 0) return FontAtlas::kEdge;
  return std::max(FontAtlas::kEdge - width * atlas_.valuePerEm(), softness + kLowestEdge);
}

void UiPass::addText(const eng::ui::Text& text, const eng::ui::Placement& place, eng::Vec2 offset,
                     Rgba8 color, std::vector<char32_t>* missing, float outlineWidth) {
  const float px = static_cast<float>(text.fontSize) * place.pixelsPerUnit * place.scale.y;
  if (px < 1) return;
  glyphs_.clear();
  const TextLayoutResult laid = layout_.layout(text.text, px, moved(place.screenRect(), offset),
                                               text.alignment, glyphs_, missing, textOptions(text, px));
  const float softness = softnessAt(laid.pixelsPerEm > 0 ? laid.pixelsPerEm : px);
  const float edge =
      edgeFor(outlineWidth > 0 ? std::max(outlineWidth, kLeastOutlinePixels / px) : 0, softness);
  for (const GlyphQuad& q : glyphs_) {
    const eng::ui::Rect& r = q.rect;
    batch_.addQuad({r.x, r.y, q.u0, q.v1, color, softness, edge},
                   {r.x + r.width, r.y, q.u1, q.v1, color, softness, edge},
                   {r.x + r.width, r.y + r.height, q.u1, q.v0, color, softness, edge},
                   {r.x, r.y + r.height, q.u0, q.v0, color, softness, edge});
  }
}

}  // namespace render_gl
