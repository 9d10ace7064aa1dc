#include "content/ui_kit.h"

#include "engine/ui/shadow.h"

namespace content {

namespace {
eng::ui::RectTransform& place(eng::Object& o, Box box) {
  auto& rt = o.addComponent<eng::ui::RectTransform>();
  rt.anchoredPosition = box.center;
  rt.sizeDelta = box.size;
  return rt;
}
}  // namespace

eng::Object& makeCanvas(eng::World& w, const std::string& name, int sortOrder, eng::Object* parent) {
  auto& o = w.createObject(name, parent);
  o.addComponent<eng::ui::Canvas>().sortOrder = sortOrder;
  auto& rt = o.addComponent<eng::ui::RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  return o;
}

eng::Object& makeGroup(eng::World& w, const std::string& name, eng::Object& parent) {
  auto& o = w.createObject(name, &parent);
  auto& rt = o.addComponent<eng::ui::RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  return o;
}

eng::ui::Image& makePanel(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                          eng::Color color) {
  auto& o = w.createObject(name, &parent);
  place(o, box);
  auto& img = o.addComponent<eng::ui::Image>();
  img.color = color;
  return img;
}

eng::ui::Text& makeLabel(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                         const std::string& text, int fontSize, eng::Color color, eng::ui::Alignment align) {
  auto& o = w.createObject(name, &parent);
  place(o, box);
  auto& t = o.addComponent<eng::ui::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = align;
  return t;
}

eng::ui::Text& withShadow(eng::ui::Text& label) {
  auto* shadow = label.getComponent<eng::ui::Shadow>();
  if (!shadow) shadow = &label.object().addComponent<eng::ui::Shadow>();
  shadow->effectColor = palette::kTextShadow;
  shadow->effectDistance = palette::kTextShadowOffset;
  return label;
}

eng::ui::Button& makeButton(eng::World& w, const std::string& name, eng::Object& parent, Box box,
                            const std::string& label, eng::Color color, int fontSize) {
  auto& img = makePanel(w, name, parent, box, color);
  auto& button = img.object().addComponent<eng::ui::Button>();
  makeLabel(w, "Label", img.object(), {{0, 0}, box.size}, label, fontSize, palette::kWhite);
  return button;
}

}  // namespace content
