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

namespace content {

namespace palette {
inline constexpr eng::Color kInk{0.11f, 0.12f, 0.16f, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kGreen{0.27f, 0.74f, 0.38f, 1};
inline constexpr eng::Color kGold{0.98f, 0.77f, 0.2f, 1};
inline constexpr eng::Color kRed{0.9f, 0.27f, 0.27f, 1};
inline constexpr eng::Color kBlue{0.25f, 0.55f, 0.95f, 1};
inline constexpr eng::Color kPanel{0.08f, 0.09f, 0.13f, 0.86f};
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
eng::ui::Image& makePanel(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                          eng::Color color);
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
// Gives a label the dark outline and drop shadow that keep it readable over the busy scene behind.
eng::ui::Text& withOutline(eng::ui::Text& label);
// A button with a background and a centred label child named "Label".
eng::ui::Button& makeButton(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                            const std::string& label, eng::Color color, int fontSize = 56);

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
