#include "content/ui_kit.h"

#include "engine/ui/outline.h"
#include "engine/ui/shadow.h"
#include "ui/ease_in.h"
#include "ui/light_rays.h"

namespace content {

eng::ui::RectTransform& fillParent(eng::Object& o) {
  auto* rt = o.getComponent<eng::ui::RectTransform>();
  if (!rt) rt = &o.addComponent<eng::ui::RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  rt->anchoredPosition = {0, 0};
  return *rt;
}

eng::Object& makeElement(eng::World& w, const std::string& name, eng::Object& parent, Box box) {
  auto& o = w.createObject(name, &parent);
  auto& rt = o.addComponent<eng::ui::RectTransform>();
  rt.anchoredPosition = box.center;
  rt.sizeDelta = box.size;
  return o;
}

void useLayoutScaling(eng::ui::Canvas& canvas) { canvas.expand = true; }

eng::Object& makeCanvas(eng::World& w, const std::string& name, int sortOrder, eng::Object* parent) {
  auto& o = w.createObject(name, parent);
  auto& canvas = o.addComponent<eng::ui::Canvas>();
  canvas.sortOrder = sortOrder;
  useLayoutScaling(canvas);
  fillParent(o);
  return o;
}

namespace {
// Half the reference height, and how far from the centre an element counts as near an edge.
constexpr float kHalfReferenceHeight = 960;
constexpr float kEdgeZone = 250;

bool fillsParent(const eng::ui::RectTransform& rt) {
  return rt.anchorMin == eng::Vec2{0, 0} && rt.anchorMax == eng::Vec2{1, 1} &&
         rt.sizeDelta == eng::Vec2{0, 0};
}
}  // namespace

void anchorToNearEdges(eng::Object& screen) {
  for (std::size_t i = 0; i < screen.childCount(); ++i) {
    eng::Object& child = *screen.child(i);
    auto* rt = child.getComponent<eng::ui::RectTransform>();
    if (!rt) continue;
    if (fillsParent(*rt) && !child.getComponent<eng::ui::Image>()) {
      anchorToNearEdges(child);
      continue;
    }
    if (rt->anchorMin.y != 0.5f || rt->anchorMax.y != 0.5f) continue;
    const float y = rt->anchoredPosition.y;
    if (y > kEdgeZone) {
      rt->anchorMin.y = rt->anchorMax.y = 1;
      rt->anchoredPosition.y = y - kHalfReferenceHeight;
    } else if (y < -kEdgeZone) {
      rt->anchorMin.y = rt->anchorMax.y = 0;
      rt->anchoredPosition.y = y + kHalfReferenceHeight;
    }
  }
}

eng::Object& makeGroup(eng::World& w, const std::string& name, eng::Object& parent) {
  auto& o = w.createObject(name, &parent);
  fillParent(o);
  return o;
}

eng::ui::Image& makePanel(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                          eng::Color color) {
  auto& img = makeElement(w, name, parent, box).addComponent<eng::ui::Image>();
  img.color = color;
  return img;
}

eng::ui::Text& makeLabel(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         const std::string& text, int fontSize, eng::Color color, eng::ui::Alignment align) {
  auto& t = makeElement(w, name, parent, box).addComponent<eng::ui::Text>();
  t.text = text;
  t.fontSize = fontSize;
  if (fontSize >= palette::kDisplayFontFrom) t.font = eng::ui::TextFont::Display;
  t.color = color;
  t.alignment = align;
  return t;
}

eng::ui::Slider& addSliderFill(eng::World& w, eng::Object& bar, eng::Color fill) {
  auto& slider = bar.addComponent<eng::ui::Slider>();
  auto& fillObject = w.createObject("Fill", &bar);
  auto& fillRect = fillObject.addComponent<eng::ui::RectTransform>();
  fillRect.anchorMin = {0, 0};
  fillRect.anchorMax = {0, 1};
  fillRect.sizeDelta = {0, 0};
  fillRect.pivot = {0, 0.5f};
  fillObject.addComponent<eng::ui::Image>().color = fill;
  slider.fillRect = &fillRect;
  return slider;
}

eng::ui::Image& makeShade(eng::World& w, eng::Object& parent) {
  auto& shade = makePanel(w, "Shade", parent, {{0, 0}, {1080, 1920}}, palette::kShade);
  fillParent(shade.object());
  return shade;
}

eng::ui::Image& makeTopBand(eng::World& w, const std::string& name, eng::Object& parent, float height) {
  // Enough to cover the tallest notch's strip above a safe area.
  constexpr float kPastTheTop = 200;
  auto& band = makePanel(w, name, parent, {{0, 0}, {0, 0}}, palette::kHudBand);
  auto* rt = band.object().getComponent<eng::ui::RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->anchoredPosition = {0, kPastTheTop};
  rt->sizeDelta = {0, height + kPastTheTop};
  return band;
}

eng::ui::Text& withOutline(eng::ui::Text& label) {
  auto* shadow = label.getComponent<eng::ui::Shadow>();
  if (!shadow) shadow = &label.object().addComponent<eng::ui::Shadow>();
  shadow->effectColor = palette::kTextShadow;
  shadow->effectDistance = palette::kTextShadowOffset;
  if (!label.getComponent<eng::ui::Outline>()) label.object().addComponent<eng::ui::Outline>();
  return label;
}

eng::ui::Image& makeDisk(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         eng::Color color) {
  auto& disk = makePanel(w, name, parent, box, color);
  disk.sprite = eng::ui::kRoundSprite;
  disk.fillMethod = eng::ui::FillMethod::Radial;
  disk.fillAmount = 1;
  return disk;
}

eng::Object& makeLightRays(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                           eng::Color color, int count) {
  auto& rays = makeElement(w, name, parent, box);
  rays.addComponent<LightRays>();
  // Each ray is a slice of the round picture: a third of its share of the turn, the rest is gap.
  const float share = 1.0f / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    auto& ray = makeDisk(w, "Ray" + std::to_string(i), rays, {{0, 0}, box.size}, color);
    ray.fillAmount = share / 3;
    ray.object().setLocalEulerAngles({0, 0, -360.0f * share * static_cast<float>(i)});
  }
  return rays;
}

eng::ui::Image& makeIcon(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         const char* sprite, eng::Color color) {
  auto& image = makeElement(w, name, parent, box).addComponent<eng::ui::Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

eng::ui::Image& addButtonIcon(eng::World& w, eng::ui::Button& button, const char* sprite, IconPlace place) {
  eng::Object& o = button.object();
  const eng::Vec2 size = o.getComponent<eng::ui::RectTransform>()->sizeDelta;
  eng::ui::Text* label = o.getComponentInChildren<eng::ui::Text>(true);
  if (place == IconPlace::InsteadOfLabel) {
    if (label) label->text.clear();
    const float side = std::min(size.x, size.y) * 0.7f;
    return makeIcon(w, "Icon", o, {{0, 0}, {side, side}}, sprite);
  }
  const float side = size.y * 0.5f;
  const float left = -size.x * 0.5f + side * 0.5f + size.y * 0.2f;
  if (label) {
    auto* rect = label->object().getComponent<eng::ui::RectTransform>();
    rect->anchoredPosition.x += (side + size.y * 0.2f) * 0.5f;
    rect->sizeDelta.x -= side + size.y * 0.2f;
  }
  return makeIcon(w, "Icon", o, {{left, 0}, {side, side}}, sprite);
}

eng::ui::Button& makeButton(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                            const std::string& label, eng::Color color, int fontSize) {
  auto& img = makePanel(w, name, parent, box, color);
  auto& button = img.object().addComponent<eng::ui::Button>();
  makeLabel(w, "Label", img.object(), {{0, 0}, box.size}, label, fontSize, palette::kWhite).font =
      eng::ui::TextFont::Display;
  return button;
}

void easeInOnOpen(eng::Object& panel, float fromScale) {
  if (!panel.getComponent<eng::ui::Presentation>()) panel.addComponent<eng::ui::Presentation>();
  panel.addComponent<EaseIn>().fromScale = fromScale;
}

}  // namespace content
