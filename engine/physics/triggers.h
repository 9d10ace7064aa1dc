// Trigger contacts: compares each step's overlapping pairs with the last
// step's and tells both sides' components of the pairs that began, went on
// and ended.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace eng {

class Collider;

enum class TriggerPhase : std::uint8_t { Enter, Stay, Exit };

class TriggerContacts {
 public:
  void beginStep() { overlaps_.clear(); }
  void addOverlap(std::uint64_t key, Collider& a, Collider& b) { overlaps_.push_back({key, &a, &b}); }
  // Calls onTriggerEnter, onTriggerStay and onTriggerExit for this step.
  void dispatch();
  // A collider leaving the world ends its contacts at once; only the other side hears it.
  void removeCollider(const Collider& collider);
  // Room for this many overlapping pairs, so a step does not allocate for them.
  void reserve(std::size_t pairs);
  std::size_t count() const { return active_.size(); }

 private:
  struct Overlap {
    std::uint64_t key;
    Collider* a;
    Collider* b;
  };
  struct Contact {
    std::uint64_t key;
    Ref<Collider> a, b;
  };
  struct Event {
    TriggerPhase phase;
    Ref<Collider> a, b;
  };

  std::vector<Overlap> overlaps_;
  std::vector<Contact> active_, next_;
  std::vector<Event> events_;
};

}  // namespace eng
