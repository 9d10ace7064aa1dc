// Small scene-building helpers shared by the physics tests.
#pragma once
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace physics_test {

constexpr float kFrame = 1.0f / 60;

// A world with its physics module. The world is declared first because the physics reference is
// taken from it.
struct Scene {
  eng::World world;
  eng::Physics& physics = world.addModule(std::make_unique<eng::Physics>());

  // The pose is set before the collider is added, so the collider joins at its final place.
  eng::Object& box(const std::string& name, eng::Vec3 position, eng::Vec3 size, eng::Quat rotation = {}) {
    eng::Object& o = world.createObject(name);
    o.setPosition(position);
    o.setRotation(rotation);
    o.addComponent<eng::BoxCollider>().size = size;
    return o;
  }
  eng::Rigidbody& body(const std::string& name, eng::Vec3 position, eng::Vec3 size, eng::Quat rotation = {}) {
    return box(name, position, size, rotation).addComponent<eng::Rigidbody>();
  }
  // Its centre is half a height below zero, which puts the top at y = 0.
  eng::Object& floor() { return box("floor", {0, -0.5f, 0}, {40, 1, 40}); }
  void run(float seconds) {
    // Rounds to the nearest frame count, so 0.1 s gives 6 frames even if the product falls just
    // short of a whole number.
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) world.tick(kFrame);
  }
};

}  // namespace physics_test
