// A body moved by the physics step: mass, velocities, forces, constraints and
// sleeping. Its pose is its object's transform; its shape is the colliders on
// its object and below it. A kinematic body is moved only by code and pushes
// dynamic bodies without being pushed.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/module_slot.h"

namespace eng {

enum class ForceMode {
  Force,           // newtons, spread over the next physics step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // newton-seconds, applied at once at the next step
  VelocityChange,  // like Impulse, ignoring mass
};

// Axes (world axes) a body cannot move along or turn about.
enum class Freeze : std::uint8_t {
  None = 0,
  PositionX = 1 << 0,
  PositionY = 1 << 1,
  PositionZ = 1 << 2,
  RotationX = 1 << 3,
  RotationY = 1 << 4,
  RotationZ = 1 << 5,
  Position = PositionX | PositionY | PositionZ,
  Rotation = RotationX | RotationY | RotationZ,
  All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool has(Freeze set, Freeze flag) {
  return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

class Rigidbody final : public ComponentOf<Rigidbody> {
 public:
  float mass = 1;  // kilograms; values below 0.001 count as 0.001
  float drag = 0;  // linear damping per second
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7;  // radians per second
  bool useGravity = true;
  // The transform shows the body's pose blended between the last two physics
  // steps, for smooth motion when frames and steps do not line up.
  bool interpolate = false;
  Freeze constraints = Freeze::None;

  bool isKinematic() const { return kinematic_; }
  // Becoming kinematic stops the body; becoming dynamic wakes it.
  void setKinematic(bool kinematic);

  // Metres per second and radians per second about world axes.
  Vec3 velocity() const { return velocity_; }
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(Vec3 w);

  // Forces act at the next physics step. Kinematic bodies ignore them.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // A torque, or with Impulse an angular impulse, about world axes.
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position`: full strength at the explosion, falling
  // linearly to nothing at `radius`, measured to the closest point of the body's
  // colliders, where the push is applied. The push points away from a centre
  // `upwardsModifier` below `position`, so a positive value lifts bodies.
  void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // The centre of the body's colliders in world space (its position without colliders).
  Vec3 worldCenterOfMass() const;

  bool isSleeping() const { return sleeping_; }
  void wakeUp();
  void sleep();

 protected:
  void attachToWorld() override;
  void detachFromWorld() override;

 private:
  friend class Physics;
  float effectiveMass() const { return mass > 1e-3f ? mass : 1e-3f; }

  Vec3 velocity_;
  Vec3 angularVelocity_;
  Vec3 pendingVelocity_;         // velocity change due at the next step
  Vec3 pendingAngularVelocity_;  // likewise, already divided by inertia
  Vec3 pendingAngularImpulse_;   // divided by inertia at the next step
  float sleepTimer_ = 0;
  bool kinematic_ = false;
  bool sleeping_ = false;
  ModuleSlot slot_;
};

}  // namespace eng
