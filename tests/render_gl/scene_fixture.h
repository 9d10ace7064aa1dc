// A bare world for drawing tests: the screen of the GL fixture, an
// orthographic main camera on a black background, and props from primitives.
#pragma once
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/particles/particle_module.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/render_gl/gl_fixture.h"

namespace render_gl::testing {

struct BareScene {
  eng::World world;
  eng::Object& cameraObject = world.createObject("Main Camera");
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  eng::Object* lastProp = nullptr;  // the object the last prop() made

  BareScene() {
    world.screen().setSize(kWidth, kHeight);
    world.addModule(std::make_unique<eng::ParticleModule>());
    cameraObject.setTag("MainCamera");
    cameraObject.setLocalPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.backgroundColor = eng::Color::black();
  }

  eng::Material& prop(const eng::MeshPtr& mesh, eng::Color color, eng::Vec3 position, eng::Vec3 euler = {}) {
    eng::Object& o = world.createObject("Prop");
    lastProp = &o;
    o.setLocalPosition(position);
    o.setLocalEulerAngles(euler);
    o.addComponent<eng::MeshFilter>(mesh);
    auto material = std::make_shared<eng::Material>();
    material->color = color;
    o.addComponent<eng::MeshRenderer>(material);
    return *material;
  }

  // A text over the whole screen, on a canvas of its own.
  eng::ui::Text& screenLabel(const std::string& text, int fontSize, eng::Color color,
                             eng::ui::Alignment alignment = eng::ui::Alignment::MiddleCenter) {
    eng::Object& canvas = world.createObject("Canvas");
    canvas.addComponent<eng::ui::Canvas>();
    eng::Object& label = world.createObject("Label", &canvas);
    auto& rt = label.addComponent<eng::ui::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    auto& t = label.addComponent<eng::ui::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = alignment;
    return t;
  }

  // The screen pixel a world point lands on.
  void screenOf(eng::Vec3 point, int& x, int& y) const {
    const eng::Vec3 s = camera.worldToScreenPoint(point);
    x = static_cast<int>(s.x);
    y = static_cast<int>(s.y);
  }
};

}  // namespace render_gl::testing
