// The contact side of a step: broadphase pairs, trigger overlaps, contact
// manifolds matched with last step's for warm starts, and waking rules.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace eng {
namespace {

// Contacts are made this far before surfaces touch, so resting bodies keep theirs.
constexpr float kContactMargin = 0.02f;
constexpr float kMaxReach = 1.0f;
// A new point takes an old point's impulses when this close in the first box's frame.
constexpr float kMatchDistance = 0.05f;

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

void tangentsOf(Vec3 n, Vec3 out[2]) {
  Vec3 t = std::fabs(n.x) > 0.57f ? Vec3{n.y, -n.x, 0} : Vec3{0, n.z, -n.y};
  out[0] = t.normalized();
  out[1] = cross(n, out[0]);
}

}  // namespace

Physics::Motion Physics::motion(const Proxy& p) const {
  if (p.body < 0 || bodies_[p.body].body->kinematic_) return Motion::Fixed;
  return bodies_[p.body].simulated ? Motion::Awake : Motion::Sleeping;
}

std::size_t Physics::contactPointCount() const {
  std::size_t points = 0;
  for (const Manifold& m : contacts_) points += static_cast<std::size_t>(m.count);
  return points;
}

const Manifold* Physics::previousContact(std::uint64_t key) const {
  auto it = std::lower_bound(contactIndex_.begin(), contactIndex_.end(), KeyIndex{key, 0});
  return it != contactIndex_.end() && it->key == key ? &contacts_[it->index] : nullptr;
}

void Physics::findContacts(float dt) {
  proxyBounds_.clear();
  proxyWanted_.clear();
  for (Proxy& p : proxies_) {
    p.reach = 0;
    if (p.body >= 0 && bodies_[p.body].simulated) {
      const SolverBody& sb = solverBodies_[p.body + 1];
      float speed = sb.velocity.length() + sb.angularVelocity.length() * p.box.half.length();
      p.reach = std::min(speed * dt, kMaxReach);
    }
    proxyBounds_.push_back(p.box.bounds().expanded(kContactMargin * 0.5f + p.reach));
    // Fixed and kinematic colliders never touch each other; a trigger reports any overlap.
    proxyWanted_.push_back(p.trigger || motion(p) != Motion::Fixed);
  }
  pairs_.clear();
  broadphase_.findPairs(proxyBounds_, proxyWanted_, pairs_);

  nextContacts_.clear();
  triggers_.beginStep();
  for (const auto& [i, j] : pairs_) {
    const Proxy* a = &proxies_[i];
    const Proxy* b = &proxies_[j];
    if (a->id > b->id) std::swap(a, b);
    if (a->body >= 0 && a->body == b->body) continue;  // parts of one body
    Collider& ca = *colliders_[a->collider].collider;
    Collider& cb = *colliders_[b->collider].collider;
    if (&ca.object() == &cb.object()) continue;
    std::uint64_t key = pairKey(a->id, b->id);
    if (a->trigger || b->trigger) {
      if (boxesOverlap(a->box, b->box)) triggers_.addOverlap(key, ca, cb);
      continue;
    }
    collidePair(*a, *b, key);
  }
  if (floorY) {
    for (const Proxy& p : proxies_) {
      if (p.trigger) continue;
      Motion m = motion(p);
      ContactGeometry g;
      if (m == Motion::Sleeping)
        keepSleepingContact(pairKey(0, p.id), nullptr, p);
      else if (m == Motion::Awake && collideBoxWithFloor(p.box, *floorY, kContactMargin + p.reach, g))
        addContact(pairKey(0, p.id), nullptr, p, g);
    }
  }

  nextContactIndex_.clear();
  for (std::size_t k = 0; k < nextContacts_.size(); ++k)
    nextContactIndex_.push_back({nextContacts_[k].key, static_cast<std::uint32_t>(k)});
  std::sort(nextContactIndex_.begin(), nextContactIndex_.end());
  wakeOnEndedContacts();
  wakeTouchingSleepers();
  contacts_.swap(nextContacts_);
  contactIndex_.swap(nextContactIndex_);
}

void Physics::collidePair(const Proxy& a, const Proxy& b, std::uint64_t key) {
  Motion ma = motion(a), mb = motion(b);
  if (ma == Motion::Fixed && mb == Motion::Fixed) return;
  if (ma != Motion::Awake && mb != Motion::Awake) {
    // Nothing here moves unless code moved the fixed side into the sleeper.
    bool disturbed = (ma == Motion::Fixed && a.moved) || (mb == Motion::Fixed && b.moved);
    if (!disturbed) {
      keepSleepingContact(key, &a, b);
      return;
    }
  }
  ContactGeometry g;
  if (!collideBoxes(a.box, b.box, kContactMargin + a.reach + b.reach, g)) return;
  if (ma == Motion::Sleeping) wakeForStep(a.body);
  if (mb == Motion::Sleeping) wakeForStep(b.body);
  addContact(key, &a, b, g);
}

void Physics::addContact(std::uint64_t key, const Proxy* a, const Proxy& b, const ContactGeometry& g) {
  const Collider* ca = a ? colliders_[a->collider].collider : nullptr;
  const Collider& cb = *colliders_[b.collider].collider;
  Manifold& m = nextContacts_.emplace_back();
  m.key = key;
  m.bodyA = a && a->body >= 0 ? a->body + 1 : 0;
  m.bodyB = b.body >= 0 ? b.body + 1 : 0;
  m.rigidA = m.bodyA ? bodies_[m.bodyA - 1].body : nullptr;
  m.rigidB = m.bodyB ? bodies_[m.bodyB - 1].body : nullptr;
  m.normal = g.normal;
  tangentsOf(g.normal, m.tangent);
  m.friction = ((ca ? ca->friction : floorFriction) + cb.friction) * 0.5f;
  m.bounciness = ((ca ? ca->bounciness : 0) + cb.bounciness) * 0.5f;
  m.count = g.count;
  const Manifold* old = previousContact(key);
  if (old && dot(old->normal, m.normal) < 0.95f) old = nullptr;
  for (int k = 0; k < g.count; ++k) {
    ContactPoint& p = m.points[k];
    p.position = g.points[k];
    p.separation = g.separations[k];
    p.localA = a ? a->box.toLocal(p.position) : p.position;
    if (!old) continue;
    for (int o = 0; o < old->count; ++o) {
      const ContactPoint& q = old->points[o];
      if ((q.localA - p.localA).sqrLength() > kMatchDistance * kMatchDistance) continue;
      p.normal.impulse = q.normal.impulse;
      p.tangent[0].impulse = q.tangent[0].impulse;
      p.tangent[1].impulse = q.tangent[1].impulse;
      break;
    }
  }
}

void Physics::keepSleepingContact(std::uint64_t key, const Proxy* a, const Proxy& b) {
  const Manifold* old = previousContact(key);
  if (!old) return;
  Manifold& m = nextContacts_.emplace_back(*old);
  m.solved = false;
  m.bodyA = a && a->body >= 0 ? a->body + 1 : 0;
  m.bodyB = b.body >= 0 ? b.body + 1 : 0;
  m.rigidA = m.bodyA ? bodies_[m.bodyA - 1].body : nullptr;
  m.rigidB = m.bodyB ? bodies_[m.bodyB - 1].body : nullptr;
}

// A contact that ended without its bodies moving lost a support: the collider
// under a sleeper was removed, switched off or turned into a trigger.
void Physics::wakeOnEndedContacts() {
  for (const Manifold& m : contacts_) {
    if (std::binary_search(nextContactIndex_.begin(), nextContactIndex_.end(), KeyIndex{m.key, 0})) continue;
    for (Rigidbody* rb : {m.rigidA, m.rigidB})
      if (rb && rb->slot_.registered()) wakeForStep(rb->slot_.index);
  }
}

// Sleepers touching a body woken in this step wake with it, and so on through
// the pile: half a pile left asleep would hold the other half up like a wall.
// Their kept contacts are still exact, since neither side has moved.
void Physics::wakeTouchingSleepers() {
  for (bool changed = true; changed;) {
    changed = false;
    for (Manifold& m : nextContacts_) {
      if (m.solved) continue;
      bool awakeA = m.bodyA && bodies_[m.bodyA - 1].simulated;
      bool awakeB = m.bodyB && bodies_[m.bodyB - 1].simulated;
      if (!awakeA && !awakeB) continue;
      if (m.bodyA && !awakeA) wakeForStep(m.bodyA - 1);
      if (m.bodyB && !awakeB) wakeForStep(m.bodyB - 1);
      m.solved = true;
      changed = true;
    }
  }
}

}  // namespace eng
