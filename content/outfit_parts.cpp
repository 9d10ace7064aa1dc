/*
 * Builds two child objects under pieces the caller passes in, a one-shot blood effect and a
 * kinematic arm body with a box collider, and returns each by reference so that a builder such as
 * the boss skin's arm() can hang its visible parts on the body.
 */
#include "content/outfit_parts.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "hazards/scene_names.h"
#include "run/scene_names.h"

namespace content {

eng::ParticleSystem& addStumpBlood(eng::World& w, eng::Object& fixed) {
  auto& o = w.createObject(run::names::kArmBlood, &fixed);
  o.setLocalPosition({0, 0, 0.8f});
  auto& blood = o.addComponent<eng::ParticleSystem>();
  blood.playOnAwake = false;
  blood.looping = false;
  blood.duration = 1;
  blood.rateOverTime = 60;
  blood.startColor = eng::MinMaxColor(eng::Color{0.7f, 0, 0, 1}, eng::Color{0.95f, 0.1f, 0.05f, 1});
  blood.startSpeed = eng::MinMaxFloat(2, 5);
  blood.startLifetime = eng::MinMaxFloat(0.5f, 1);
  blood.startSize = eng::MinMaxFloat(0.1f, 0.25f);
  blood.gravityModifier = 1;
  // One play gives 25 drops at once and 60 more over its second, about 85 in all.
  blood.bursts = {{0, 25}};
  return blood;
}

eng::Object& addCuttablePart(eng::World& w, eng::Object& armPiece) {
  // The part lies along its own y axis; its z is down, so the back of the hand faces the camera.
  auto& cuttable = w.createObject(run::names::kArmCuttable, &armPiece);
  cuttable.setLocalPosition({0, 0, 0.2f});
  cuttable.setLocalEulerAngles({90, 0, 0});
  cuttable.setTag(hazards::names::kPlayerTag);
  auto& box = cuttable.addComponent<eng::BoxCollider>();
  box.center = {0, 0.72f, 0};
  // Spans y from -0.355 to 1.795, which after the turn is z from -0.155 to 1.995 in the arm piece.
  box.size = {1, 2.15f, 1};
  cuttable.addComponent<eng::Rigidbody>().setKinematic(true);
  return cuttable;
}

}  // namespace content
