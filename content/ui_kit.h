// Small builders for the scenes' UI: canvases, panels, labels and buttons.
#pragma once
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ui {
class ToggleSwitch;
}  // namespace ui

namespace content {

namespace palette {
inline constexpr eng::Color kInk{0.11f, 0.12f, 0.16f, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kGreen{0.27f, 0.74f, 0.38f, 1};
inline constexpr eng::Color kGold{0.98f, 0.77f, 0.2f, 1};
inline constexpr eng::Color kRed{0.9f, 0.27f, 0.27f, 1};
inline constexpr eng::Color kBlue{0.25f, 0.55f, 0.95f, 1};
inline constexpr eng::Color kPanel{0.13f, 0.15f, 0.22f, 1};
// A card's header band and the dark outline round every card, button, chip and badge.
inline constexpr eng::Color kHeader{0.2f, 0.24f, 0.36f, 1};
inline constexpr eng::Color kOutline{0.04f, 0.05f, 0.08f, 1};
inline constexpr eng::Color kCardShadow{0, 0, 0, 0.4f};
inline constexpr eng::Color kLink{0.78f, 0.8f, 0.86f, 1};
inline constexpr eng::Color kShade{0, 0, 0, 0.55f};
// The band and plates behind the top texts over the crowd.
inline constexpr eng::Color kHudBand{0.05f, 0.05f, 0.09f, 0.6f};
// Light rays behind prizes.
inline constexpr eng::Color kRays{1, 0.93f, 0.6f, 0.28f};
// The drop shadow of labels over the scene, and how far it falls (canvas units, right and down).
inline constexpr eng::Color kTextShadow{0.05f, 0.04f, 0.1f, 0.55f};
inline constexpr eng::Vec2 kTextShadowOffset{4, -5};
// Labels this size and up (titles, shouts, counters) and every button's label use the display font.
inline constexpr int kDisplayFontFrom = 64;
}  // namespace palette

// The kit's shapes, in canvas units of the 1080 x 1920 layout.
namespace kit_look {
inline constexpr float kButtonRadius = 30;
inline constexpr float kButtonBorder = 6;
inline constexpr float kButtonDepth = 14;  // the lip a raised button stands on
inline constexpr float kCardRadius = 44;
inline constexpr float kCardBorder = 6;
inline constexpr eng::Vec2 kCardShadowOffset{0, -18};
inline constexpr float kCardShadowSoftness = 26;
inline constexpr float kHeaderHeight = 150;
inline constexpr float kChipBorder = 5;
inline constexpr float kLabelPadding = 16;  // between a button's outline and its label
}  // namespace kit_look

// One type scale: titles and headers, button labels, body copy. Display face
// from kDisplayFontFrom up and on every button; a label shrinks to fit its box.
namespace type_scale {
inline constexpr int kTitle = 80;
inline constexpr int kButton = 56;
inline constexpr int kBody = 44;
}  // namespace type_scale

struct Box {
  eng::Vec2 center;  // canvas units from the parent's centre
  eng::Vec2 size;
};

// Stretches an object's rect (added when it has none) over its parent.
eng::ui::RectTransform& fillParent(eng::Object& o);
// An object with a rect at a box under a parent, for a picture, a text or children.
eng::Object& makeElement(eng::World& w, const std::string& name, eng::Object& parent, Box box);
// Gives a canvas the game's scaling: the whole 1080 x 1920 layout stays on every
// shape, and extra room goes to the edges.
void useLayoutScaling(eng::ui::Canvas& canvas);
// A root canvas covering the screen.
eng::Object& makeCanvas(eng::World& w, const std::string& name, int sortOrder, eng::Object* parent = nullptr);
// Re-anchors a screen laid out about its centre on the 1080 x 1920 reference:
// elements in its upper part keep their distance to its top edge, those in its
// lower part to its bottom edge, and the middle stays centred; groups that fill
// the screen are walked too. A taller screen thus gains room in the middle.
void anchorToNearEdges(eng::Object& screen);
// A full-size group under a parent (a screen), without a picture.
eng::Object& makeGroup(eng::World& w, const std::string& name, eng::Object& parent);
// A plain rectangle (a bar, a shade, a hit area).
eng::ui::Image& makePanel(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                          eng::Color color);
// An opaque card: a rounded panel with an outline and a soft shadow under it.
eng::ui::Image& makeCard(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         eng::Color color = palette::kPanel);
// Gives an existing image the card's look (rounded, outlined, shadowed).
void frameAsCard(eng::ui::Image& image, float radius = kit_look::kCardRadius);
// A header band across the top of a card with its title; the card's first child.
eng::ui::Text& addCardHeader(eng::World& w, eng::ui::Image& card, const std::string& title,
                             eng::Color color = palette::kHeader, float height = kit_look::kHeaderHeight);
// A pill with a label: a price, a count.
eng::ui::Text& makeChip(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                        const std::string& text, eng::Color color, eng::Color ink = palette::kWhite);
// A badge on the upper-right corner of `target`, overlapping its edge: a pill (round when
// square) with a label, a "new" or "!" mark.
eng::ui::Text& addCornerBadge(eng::World& w, const std::string& name, eng::Object& target, eng::Vec2 size,
                              const std::string& text, eng::Color color, eng::Color ink = palette::kWhite);
// Gives an existing image the raised button's look: rounded, outlined, standing on its lip.
void frameAsButton(eng::ui::Image& image, float radius = kit_look::kButtonRadius);
eng::ui::Text& makeLabel(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         const std::string& text, int fontSize, eng::Color color,
                         eng::ui::Alignment align = eng::ui::Alignment::MiddleCenter);
// The see-through shade behind a dialog, over the whole screen at every shape.
eng::ui::Image& makeShade(eng::World& w, eng::Object& parent);
// A band across the whole width of a screen from its top edge down `height` canvas units,
// reaching on past the top (over a notch's strip) to the screen's edge.
eng::ui::Image& makeTopBand(eng::World& w, const std::string& name, eng::Object& parent, float height);
// Makes `bar` a slider: its "Fill" child, in a colour, grows from the bar's left edge.
eng::ui::Slider& addSliderFill(eng::World& w, eng::Object& bar, eng::Color fill);
// Rounds a bar made with addSliderFill and its fill into pills, the bar outlined.
void roundBar(eng::ui::Image& bar);
// Gives a label the dark outline and drop shadow that keep it readable over the busy scene behind.
eng::ui::Text& withOutline(eng::ui::Text& label);
// A raised rounded button with a centred label child named "Label" that shrinks to fit its face.
eng::ui::Button& makeButton(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                            const std::string& label, eng::Color color, int fontSize = type_scale::kButton);

// An on/off switch: a rounded track with a round knob child named "Knob", its look
// following a setting (ui/toggle_switch.h).
ui::ToggleSwitch& makeSwitch(eng::World& w, const std::string& name, eng::Object& parent, Box box);

// A button that is only its label, for the quiet way out of an offer ("No, thanks").
eng::ui::Button& makeLinkButton(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                                const std::string& label, eng::Color ink = palette::kLink);
// A ring gauge: a dark track, the fill sweeping clockwise from the top (returned) and the card's
// colour in the middle, where a label child named "Count" goes.
eng::ui::Image& makeRing(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         eng::Color fill, eng::Color middle = palette::kPanel);

// A full disk (a radial fill of the whole round picture).
eng::ui::Image& makeDisk(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         eng::Color color);
// Rays of light turning behind a prize: `count` thin wedges round the box's centre, in a
// see-through colour; the object carries the LightRays component (ui/light_rays.h).
eng::Object& makeLightRays(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                           eng::Color color, int count = 12);
// A picture of the icon set (engine/ui/icon_art.h), in a colour, at a box under a parent.
eng::ui::Image& makeIcon(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         const char* sprite, eng::Color color = palette::kWhite);
// Where a button's icon goes: in place of its label (an arrow), or before it, the label
// moving right to make room (the video mark of a control that plays a rewarded video).
enum class IconPlace { InsteadOfLabel, BeforeLabel };
eng::ui::Image& addButtonIcon(eng::World& w, eng::ui::Button& button, const char* sprite, IconPlace place);
// A panel or screen that eases in each time it opens (ui/ease_in.h), drawn from `fromScale`;
// 1 fades in only, for a screen whose shade covers the whole screen.
void easeInOnOpen(eng::Object& panel, float fromScale = 0.9f);
// Binds a click to an operation of a component and names it for the tools.
template <class T>
void bindClick(eng::ui::Button& button, T& target, void (T::*operation)(), const std::string& operationName) {
  eng::Ref<T> ref = &target;
  button.operationName = operationName;
  button.addOnClick([ref, operation] {
    if (T* t = ref.get()) (t->*operation)();
  });
}

}  // namespace content
