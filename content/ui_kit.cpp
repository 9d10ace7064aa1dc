/*
 * Makes the pieces the game's screens are put together from. Each builder creates an object with a
 * RectTransform under a parent, adds an image, text or button, and gives it the shared palette and
 * frame; the larger pieces are stacked from the smaller ones. Boxes give a centre and a size, and
 * several helpers read the size back from sizeDelta, so these need an element of fixed size and
 * not one stretched to its parent. Siblings draw in the order they are made, so the order of the
 * calls decides what covers what.
 */
#include "content/ui_kit.h"

#include "engine/ui/outline.h"
#include "engine/ui/shadow.h"
#include "ui/ease_in.h"
#include "ui/light_rays.h"
#include "ui/toggle_switch.h"

namespace content {

// An existing RectTransform is reused, so this can also stretch an element that was first made
// with a box, as makeShade does.
eng::ui::RectTransform& fillParent(eng::Object& o) {
  auto* rt = o.getComponent<eng::ui::RectTransform>();
  if (!rt) rt = &o.addComponent<eng::ui::RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  // With the anchors on the parent's corners, sizeDelta is what gets added to the parent's size,
  // so zero is an exact fit.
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

// Exact comparison works here because fillParent writes these very values.
bool fillsParent(const eng::ui::RectTransform& rt) {
  return rt.anchorMin == eng::Vec2{0, 0} && rt.anchorMax == eng::Vec2{1, 1} &&
         rt.sizeDelta == eng::Vec2{0, 0};
}
}  // namespace

// Ties what was placed from the centre to the nearer edge, top or bottom, without moving it at the
// reference height of 1920; on a taller screen it then follows that edge. An element at y = 700
// becomes one at 700 - 960 = -260 from the top, and one at -700 becomes 260 from the bottom.
// Elements within 250 of the centre stay centred.
void anchorToNearEdges(eng::Object& screen) {
  for (std::size_t i = 0; i < screen.childCount(); ++i) {
    eng::Object& child = *screen.child(i);
    auto* rt = child.getComponent<eng::ui::RectTransform>();
    if (!rt) continue;
    // A full-size child without an image is treated as a plain group, and its children are handled
    // as if they were the screen's own. One with an image, such as a shade, fails the next test
    // and is left alone with all it holds.
    if (fillsParent(*rt) && !child.getComponent<eng::ui::Image>()) {
      anchorToNearEdges(child);
      continue;
    }
    // Skips what is anchored elsewhere. This includes elements already moved by this function, so
    // a second run does not shift them again.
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

void frameAsCard(eng::ui::Image& image, float radius) {
  image.frame.radius = radius;
  image.frame.border = kit_look::kCardBorder;
  image.frame.borderColor = palette::kOutline;
  // A shadow that is already there is restyled, so framing the same image twice does not stack
  // two.
  auto* shadow = image.getComponent<eng::ui::Shadow>();
  if (!shadow) shadow = &image.object().addComponent<eng::ui::Shadow>();
  shadow->effectColor = palette::kCardShadow;
  shadow->effectDistance = kit_look::kCardShadowOffset;
  shadow->softness = kit_look::kCardShadowSoftness;
}

eng::ui::Image& makeCard(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         eng::Color color) {
  auto& card = makePanel(w, name, parent, box, color);
  frameAsCard(card);
  return card;
}

eng::ui::Text& addCardHeader(eng::World& w, eng::ui::Image& card, const std::string& title, eng::Color color,
                             float height) {
  // The card needs its fixed size by now. On a card 1180 high, a header of 130 gets its centre at
  // (1180 - 130) / 2 = 525, which puts its top edge at 590, level with the card's.
  const eng::Vec2 size = card.getComponent<eng::ui::RectTransform>()->sizeDelta;
  auto& band =
      makePanel(w, "Header", card.object(), {{0, (size.y - height) * 0.5f}, {size.x, height}}, color);
  band.frame.radius = card.frame.radius;
  // The top corners follow the card's rounding, while the straight bottom edge meets the card's
  // face.
  band.frame.squareBottom = true;
  band.frame.border = kit_look::kCardBorder;
  band.frame.borderColor = palette::kOutline;
  band.object().setAsFirstSibling();  // under what the card already holds
  auto& label = makeLabel(w, "Title", band.object(), {{0, 0}, {size.x - 80, height - 30}}, title,
                          type_scale::kTitle, palette::kWhite);
  return withOutline(label);
}

eng::ui::Text& makeChip(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                        const std::string& text, eng::Color color, eng::Color ink) {
  auto& chip = makePanel(w, name, parent, box, color);
  // Half the height as radius makes the ends full half circles.
  chip.frame.radius = box.size.y * 0.5f;
  chip.frame.border = kit_look::kChipBorder;
  chip.frame.borderColor = palette::kOutline;
  // The label keeps clear of the round ends: a chip of 200 by 50 gets a label of 170 by 40 with
  // font size 30.
  auto& label =
      makeLabel(w, "Label", chip.object(), {{0, 0}, {box.size.x - box.size.y * 0.6f, box.size.y * 0.8f}},
                text, static_cast<int>(box.size.y * 0.6f), ink);
  label.font = eng::ui::TextFont::Display;
  return label;
}

eng::ui::Text& addCornerBadge(eng::World& w, const std::string& name, eng::Object& target, eng::Vec2 size,
                              const std::string& text, eng::Color color, eng::Color ink) {
  // Half the target's size is its top right corner as seen from its centre, which holds for a
  // target of fixed size.
  const eng::Vec2 corner = target.getComponent<eng::ui::RectTransform>()->sizeDelta * 0.5f;
  // It hangs over the top edge and stays within the sides, so a tile at the screen's edge keeps it on screen.
  const eng::Vec2 at{corner.x - size.x * 0.45f, corner.y - size.y * 0.15f};
  return makeChip(w, name, target, {at, size}, text, color, ink);
}

void frameAsButton(eng::ui::Image& image, float radius) {
  image.frame.radius = radius;
  image.frame.border = kit_look::kButtonBorder;
  image.frame.borderColor = palette::kOutline;
  image.frame.depth = kit_look::kButtonDepth;
}

ui::ToggleSwitch& makeSwitch(eng::World& w, const std::string& name, eng::Object& parent, Box box) {
  auto& track = makePanel(w, name, parent, box, palette::kOutline);
  track.frame.radius = box.size.y * 0.5f;
  track.frame.border = kit_look::kChipBorder;
  track.frame.borderColor = palette::kOutline;
  // Four borders come off the height: the track's border above and below, and a gap of the same
  // width inside each.
  const float knob = box.size.y - 4 * kit_look::kChipBorder;
  auto& knobImage = makeDisk(w, "Knob", track.object(), {{0, 0}, {knob, knob}}, palette::kWhite);
  auto& look = track.object().addComponent<ui::ToggleSwitch>();
  look.knob = knobImage.object().ref();
  // Half of the track's straight part, which is the distance from its middle to the centre of a
  // round end: a track of 160 by 80 gives 40.
  look.travel = (box.size.x - box.size.y) * 0.5f;
  return look;
}

eng::ui::Text& makeLabel(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         const std::string& text, int fontSize, eng::Color color, eng::ui::Alignment align) {
  auto& t = makeElement(w, name, parent, box).addComponent<eng::ui::Text>();
  t.text = text;
  t.fontSize = fontSize;
  // Large text takes the display font by itself; builders that want it at smaller sizes set it
  // afterwards, as makeChip and makeButton do.
  if (fontSize >= palette::kDisplayFontFrom) t.font = eng::ui::TextFont::Display;
  t.color = color;
  t.alignment = align;
  return t;
}

eng::ui::Slider& addSliderFill(eng::World& w, eng::Object& bar, eng::Color fill) {
  auto& slider = bar.addComponent<eng::ui::Slider>();
  auto& fillObject = w.createObject("Fill", &bar);
  auto& fillRect = fillObject.addComponent<eng::ui::RectTransform>();
  // The fill spans the bar's height but starts with no width at the left edge. The pivot on the
  // left keeps that end in place when the fill widens.
  fillRect.anchorMin = {0, 0};
  fillRect.anchorMax = {0, 1};
  fillRect.sizeDelta = {0, 0};
  fillRect.pivot = {0, 0.5f};
  fillObject.addComponent<eng::ui::Image>().color = fill;
  slider.fillRect = &fillRect;
  return slider;
}

void roundBar(eng::ui::Image& bar) {
  const float height = bar.getComponent<eng::ui::RectTransform>()->sizeDelta.y;
  bar.frame.radius = height * 0.5f;
  bar.frame.border = kit_look::kChipBorder;
  bar.frame.borderColor = palette::kOutline;
  // The fill is found by the name addSliderFill gives it, so that has to run first; otherwise just
  // the bar is rounded.
  if (eng::Object* fill = bar.object().findChild("Fill")) {
    auto& image = *fill->getComponent<eng::ui::Image>();
    image.frame.radius = height * 0.5f;
    image.frame.border = kit_look::kChipBorder;
    image.frame.borderColor = palette::kOutline;
  }
}

eng::ui::Image& makeShade(eng::World& w, eng::Object& parent) {
  auto& shade = makePanel(w, "Shade", parent, {{0, 0}, {1080, 1920}}, palette::kShade);
  // Replaces the box given above, so the shade covers its parent whatever the parent's size.
  fillParent(shade.object());
  return shade;
}

eng::ui::Image& makeTopBand(eng::World& w, const std::string& name, eng::Object& parent, float height) {
  // Enough to cover the tallest notch's strip above a safe area.
  constexpr float kPastTheTop = 200;
  auto& band = makePanel(w, name, parent, {{0, 0}, {0, 0}}, palette::kHudBand);
  auto* rt = band.object().getComponent<eng::ui::RectTransform>();
  // The band hangs from the parent's top edge and is as wide as the parent. With a height of 150
  // it is 350 tall: 200 reach above the edge and 150 below it.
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
  // Both effects are added just where they are missing, so a label can be passed in twice.
  if (!label.getComponent<eng::ui::Outline>()) label.object().addComponent<eng::ui::Outline>();
  return label;
}

eng::ui::Image& makeDisk(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         eng::Color color) {
  auto& disk = makePanel(w, name, parent, box, color);
  disk.sprite = eng::ui::kRoundSprite;
  // A radial fill of 1 is the whole disk. Callers lower the amount to get a slice, as
  // makeLightRays does.
  disk.fillMethod = eng::ui::FillMethod::Radial;
  disk.fillAmount = 1;
  return disk;
}

eng::ui::Button& makeLinkButton(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                                const std::string& label, eng::Color ink) {
  // The clear panel gives the button its area, so the whole box belongs to it although just the
  // label is seen.
  auto& hit = makePanel(w, name, parent, box, {0, 0, 0, 0});
  auto& button = hit.object().addComponent<eng::ui::Button>();
  makeLabel(w, "Label", hit.object(), {{0, 0}, box.size}, label, type_scale::kBody, ink);
  return button;
}

eng::ui::Image& makeRing(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         eng::Color fill, eng::Color middle) {
  auto& track = makeDisk(w, name, parent, box, palette::kOutline);
  // The ring is three disks on top of each other: the outline, the sweep one border smaller all
  // round, and the middle that hides the sweep's centre. The middle has to be made last to cover
  // the sweep. A box of 100 leaves a middle of 76, and the sweep is returned so that the caller
  // can set its amount.
  const float inset = kit_look::kChipBorder * 2;
  auto& sweep = makeDisk(w, "Fill", track.object(), {{0, 0}, {box.size.x - inset, box.size.y - inset}}, fill);
  const float hole = std::min(box.size.x, box.size.y) * 0.76f;
  makeDisk(w, "Middle", track.object(), {{0, 0}, {hole, hole}}, middle);
  return sweep;
}

eng::Object& makeLightRays(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                           eng::Color color, int count) {
  auto& rays = makeElement(w, name, parent, box);
  rays.addComponent<ui::LightRays>();
  // Each ray is a slice of the round picture: a third of its share of the turn, the rest is gap.
  const float share = 1.0f / static_cast<float>(count);
  // With 12 rays each fills 1/36 of the turn, which is 10 degrees, and is turned 30 degrees on
  // from the one before. A count of zero makes no rays.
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
    // The label is emptied and not removed, so a search for the button's text still finds one.
    if (label) label->text.clear();
    const float side = std::min(size.x, size.y) * 0.7f;
    return makeIcon(w, "Icon", o, {{0, 0}, {side, side}}, sprite);
  }
  const float side = size.y * 0.5f;
  const float left = -size.x * 0.5f + side * 0.5f + size.y * 0.2f;
  // Room for the icon is taken from the label's left: it narrows by the icon and its margin and
  // moves right by half of that, so its right edge stays put. On a button of 400 by 100 the icon
  // is 50 wide at x = -155, and the label loses 70 and moves by 35. A second call would take the
  // room again.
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
  // The cap of 30% of the height keeps low buttons from turning into pills.
  frameAsButton(img, std::min(kit_look::kButtonRadius, box.size.y * 0.3f));
  auto& button = img.object().addComponent<eng::ui::Button>();
  // The label sits on the face, above the lip and inside the outline.
  const float inside = kit_look::kButtonBorder + kit_look::kLabelPadding;
  makeLabel(w, "Label", img.object(),
            {{0, kit_look::kButtonDepth * 0.5f},
             {box.size.x - 2 * inside, box.size.y - kit_look::kButtonDepth - 2 * kit_look::kButtonBorder}},
            label, fontSize, palette::kWhite)
      .font = eng::ui::TextFont::Display;
  return button;
}

void easeInOnOpen(eng::Object& panel, float fromScale) {
  // An existing Presentation is kept, but an EaseIn is added on each call, so call this once for a
  // panel.
  if (!panel.getComponent<eng::ui::Presentation>()) panel.addComponent<eng::ui::Presentation>();
  panel.addComponent<ui::EaseIn>().fromScale = fromScale;
}

}  // namespace content
