// A guillotine with one blade in a bare world: controller, instance, blade
// root with a frame post and a line, and the blade itself.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"
#include "hazards/blade_controller.h"
#include "hazards/guillotine_controller.h"
#include "hazards/stunned_indicator_controller.h"

namespace hazards_test {

inline constexpr float kFrame = 1.0f / 60.0f;

struct BladeRig {
  eng::World world;
  eng::Physics& physics = world.addModule(std::make_unique<eng::Physics>());
  eng::Object& controller = world.createObject("Guillotine");
  hazards::GuillotineController& guillotine = controller.addComponent<hazards::GuillotineController>();
  eng::Object& instance = world.createObject("Instance", &controller);
  eng::Object& root = world.createObject("Base", &instance);
  eng::Object& post = world.createObject("Post", &root);
  eng::Object& line = world.createObject("Line", &root);
  eng::Object& bladeObject = world.createObject("Blade", &root);
  hazards::BladeController& blade = bladeObject.addComponent<hazards::BladeController>();
  eng::Object& inAction = world.createObject("InAction");

  BladeRig() {
    post.addComponent<eng::BoxCollider>();
    post.addComponent<eng::Rigidbody>().setKinematic(true);
    bladeObject.addComponent<eng::Rigidbody>().setKinematic(true);
    root.setLocalScale({1, 0.8f, 1});
    inAction.addComponent<eng::ui::RectTransform>();
    inAction.addComponent<hazards::StunnedIndicatorController>().type =
        hazards::StunnedIndicatorType::INACTION;
    inAction.setActive(false);
    guillotine.stunnedIndicator3 = inAction.ref();
    blade.bladeLine = line.ref();
    blade.gc = &guillotine;
    guillotine.blades.push_back(&blade);
  }

  // Runs one frame; true when the blade started a fall in it.
  bool frame() {
    guillotine._timeSinceLastHit = 500;
    world.tick(kFrame);
    return guillotine._timeSinceLastHit == 0;
  }
  // Frame numbers (from 1) of the falls in the next n frames.
  std::vector<int> falls(int n) {
    std::vector<int> out;
    for (int i = 1; i <= n; ++i)
      if (frame()) out.push_back(i);
    return out;
  }
  void arm(std::vector<int> timeline) {
    blade._defaultPeriods = std::move(timeline);
    blade.Reset();
  }
};

}  // namespace hazards_test
