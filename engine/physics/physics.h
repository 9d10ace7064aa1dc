// The physics module: steps rigid bodies and box-shaped colliders at the
// world's fixed rate and reports trigger contacts.
//
//   world.addModule(std::make_unique<eng::Physics>());
//   auto& body = bill.addComponent<eng::Rigidbody>();
//   bill.addComponent<eng::BoxCollider>().size = {1.6f, 0.2f, 0.8f};
//   body.addForce({0, 0, 5}, eng::ForceMode::Impulse);
//
// Each step reads every body's pose from its object's transform (so code may
// move or teleport objects), collides, solves and writes the poses back.
// Install the module before building scenes: components register with it
// when they join the scene.
#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/module.h"
#include "engine/physics/box_contacts.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/contact_solver.h"
#include "engine/physics/triggers.h"

namespace eng {

class Collider;
class Object;
class Rigidbody;

class Physics final : public Module {
 public:
  Vec3 gravity{0, -9.81f, 0};
  // An endless static floor at this height, besides any floor colliders.
  std::optional<float> floorY;
  float floorFriction = 0.6f;
  int velocityIterations = 10;
  int positionIterations = 8;
  // A group of touching bodies slower than these for timeToSleep seconds sleeps.
  float sleepSpeed = 0.1f;
  float sleepAngularSpeed = 0.15f;
  float timeToSleep = 0.5f;

  void onFixedStep(World& world, float dt) override;
  void onAfterUpdate(World& world, float dt) override;

  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }
  std::size_t awakeBodyCount() const;
  // Solid contact points after the last step (each pair touching in up to eight).
  std::size_t contactPointCount() const;
  // Trigger pairs overlapping after the last step.
  std::size_t triggerContactCount() const { return triggers_.count(); }

 private:
  friend class Rigidbody;
  friend class Collider;

  struct BodyRecord {
    Rigidbody* body = nullptr;
    Vec3 position;  // the object's pose in world space
    Quat rotation;
    Vec3 previousPosition;  // at the start of the last step, for interpolation
    Quat previousRotation;
    Vec3 writtenLocalPosition;  // what the last write left in the transform
    Quat writtenLocalRotation;
    Vec3 localCenter;  // centre of mass in the object's space
    Vec3 boundsMin, boundsMax;
    Vec3 inverseMass;
    Mat3 inverseInertia = Mat3::zero();
    bool hasBounds = false;
    bool written = false;
    bool active = false;
    bool simulated = false;  // integrated in this step
    bool wasSimulated = false;
    bool interpolating = false;
  };
  struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint32_t id = 0;
    Rigidbody* body = nullptr;  // cached attachedRigidbody()
    const Object* resolvedParent = nullptr;
    std::uint64_t resolvedVersion = 0;
    Obb lastBox;
    bool hasLastBox = false;
  };
  struct Proxy {
    int collider = 0;  // index into colliders_
    int body = -1;     // index into bodies_, or -1 when static
    std::uint32_t id = 0;
    Obb box;
    bool trigger = false;
    bool moved = false;  // differs from the last step: moved by code, reshaped, or new
    float reach = 0;     // how far its surface may travel this step
  };
  enum class Motion { Fixed, Sleeping, Awake };
  struct KeyIndex {
    std::uint64_t key;
    std::uint32_t index;
    bool operator<(const KeyIndex& o) const { return key < o.key; }
  };

  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void addCollider(Collider& collider);
  void reserveStepLists();
  void removeCollider(Collider& collider);
  Rigidbody* resolveBody(ColliderRecord& record);
  // Queries for bodies outside the step.
  Vec3 centerOfMass(const Rigidbody& body);
  Vec3 closestPoint(const Rigidbody& body, Vec3 position);

  // The step, in order.
  void wakeAllOnWorldChange();
  // Wakes what rested on bodies and colliders removed since the last step, and
  // drops the removed bodies from last step's contacts: one pass over the
  // contacts however many went (a scene unload removes hundreds).
  void settleRemovals();
  void readBodies();
  void readColliders();
  void computeMassProperties();
  void computeMassProperties(BodyRecord& record);
  void applyForces(float dt);
  void findContacts(float dt);
  void collidePair(const Proxy& a, const Proxy& b, std::uint64_t key);
  void addContact(std::uint64_t key, const Proxy* a, const Proxy& b, const ContactGeometry& g);
  void keepSleepingContact(std::uint64_t key, const Proxy* a, const Proxy& b);
  void wakeOnEndedContacts();
  void wakeTouchingSleepers();
  void integrate(float dt);
  void updateSleep(float dt);
  void writeBodies();

  Motion motion(const Proxy& p) const;
  // Wakes a sleeping body in the middle of a step, so it is solved in this one.
  void wakeForStep(int bodyIndex);
  const Manifold* previousContact(std::uint64_t key) const;
  void includeInBounds(BodyRecord& record, const Obb& box) const;
  int islandRoot(int i);
  static void writePose(BodyRecord& record, Vec3 position, Quat rotation);

  std::vector<BodyRecord> bodies_;
  std::vector<ColliderRecord> colliders_;
  std::uint32_t nextColliderId_ = 1;  // 0 is the floor plane
  std::uint64_t bodyListVersion_ = 1;

  std::vector<SolverBody> solverBodies_;  // 0 is the static world; body i is i + 1
  std::vector<Proxy> proxies_;
  std::vector<Aabb> proxyBounds_;
  std::vector<std::uint8_t> proxyWanted_;  // per proxy: it may pair with a fixed one
  std::vector<SweepAndPrune::Pair> pairs_;
  SweepAndPrune broadphase_;
  std::vector<Manifold> contacts_, nextContacts_;
  // Removed since the last step; compared by address and id only, never followed.
  std::vector<const Rigidbody*> removedBodies_;
  std::vector<std::uint32_t> removedColliders_;
  std::vector<KeyIndex> contactIndex_, nextContactIndex_;
  std::vector<int> islandParent_;
  std::vector<float> islandSleepTime_;
  TriggerContacts triggers_;

  Vec3 lastGravity_{0, -9.81f, 0};
  std::optional<float> lastFloorY_;
  float sinceStep_ = 0;  // game time since the last step, for interpolation
};

}  // namespace eng
