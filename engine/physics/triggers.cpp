/*
 * Turns the overlaps found in a step into enter, stay and exit calls. A step calls beginStep, then
 * addOverlap for each pair, then dispatch, which compares them with the pairs kept from the last
 * step. Events are gathered first and delivered after the lists are settled, because handlers may
 * change the world. Colliders that leave between steps go through removeCollider.
 */
#include "engine/physics/triggers.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/reserve.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace eng {
namespace {

void callOn(Object& object, TriggerPhase phase, Collider& other) {
  Ref<Object> alive = object.ref();
  // A handler may destroy the object or change its components, so the reference and the count are
  // checked again before each call.
  for (std::size_t i = 0; alive && i < object.componentCount(); ++i) {
    Component* c = object.componentAt(i);
    if (!c->isActiveAndEnabled()) continue;
    switch (phase) {
      case TriggerPhase::Enter:
        c->onTriggerEnter(other);
        break;
      case TriggerPhase::Stay:
        c->onTriggerStay(other);
        break;
      case TriggerPhase::Exit:
        c->onTriggerExit(other);
        break;
    }
  }
}

// The collider's object hears it, and the object of the body it moves with.
void notify(TriggerPhase phase, Collider& self, Collider& other) {
  Rigidbody* body = self.attachedRigidbody();
  // Taken before the first call, whose handlers may destroy the body. It stays empty when both
  // share an object, which would otherwise hear the event twice.
  Ref<Object> bodyObject = body && &body->object() != &self.object() ? body->object().ref() : Ref<Object>();
  callOn(self.object(), phase, other);
  if (Object* o = bodyObject.get()) callOn(*o, phase, other);
}

}  // namespace

// Merges two lists sorted by key: last keys 3 and 5 against new keys 5 and 8 give exit 3, stay 5,
// enter 8. Pairs enter next_ in ascending order, so active_ is already sorted next time.
void TriggerContacts::dispatch() {
  std::sort(overlaps_.begin(), overlaps_.end(),
            [](const Overlap& l, const Overlap& r) { return l.key < r.key; });
  next_.clear();
  events_.clear();
  std::size_t i = 0, j = 0;
  while (i < overlaps_.size() || j < active_.size()) {
    bool takeNew = j == active_.size() || (i < overlaps_.size() && overlaps_[i].key < active_[j].key);
    bool takeOld = i == overlaps_.size() || (j < active_.size() && active_[j].key < overlaps_[i].key);
    if (takeNew) {
      const Overlap& o = overlaps_[i++];
      next_.push_back({o.key, Ref<Collider>(o.a), Ref<Collider>(o.b)});
      events_.push_back({TriggerPhase::Enter, next_.back().a, next_.back().b});
    } else if (takeOld) {
      Contact& c = active_[j++];
      events_.push_back({TriggerPhase::Exit, std::move(c.a), std::move(c.b)});
    } else {
      ++i;
      Contact& c = active_[j++];
      events_.push_back({TriggerPhase::Stay, c.a, c.b});
      next_.push_back(std::move(c));
    }
  }
  // Swapped before any handler runs, so a removal made by a handler edits the current list.
  active_.swap(next_);
  // Handlers may destroy, deactivate or add colliders; each call re-checks both
  // sides. The event is taken out, since a collider added may move the list.
  for (std::size_t k = 0; k < events_.size(); ++k) {
    Event e = std::move(events_[k]);
    if (Collider* a = e.a.get())
      if (Collider* b = e.b.get()) notify(e.phase, *a, *b);
    if (Collider* a = e.a.get())
      if (Collider* b = e.b.get()) notify(e.phase, *b, *a);
  }
  events_.clear();
}

void TriggerContacts::reserve(std::size_t pairs) {
  reserveAtLeast(overlaps_, pairs);
  reserveAtLeast(active_, pairs);
  reserveAtLeast(next_, pairs);
  // Every pair of this step and every one of the last may have an event.
  reserveAtLeast(events_, 2 * pairs);
}

void TriggerContacts::removeCollider(const Collider& collider) {
  for (std::size_t k = 0; k < active_.size();) {
    Contact& c = active_[k];
    if (c.a.get() != &collider && c.b.get() != &collider) {
      ++k;
      continue;
    }
    // Copied first, because erasing invalidates c. The contact is gone before the other side hears
    // of it, and k stays put as the next contact moves into its place.
    Ref<Collider> other = c.a.get() == &collider ? c.b : c.a;
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(k));
    if (Collider* o = other.get()) notify(TriggerPhase::Exit, *o, const_cast<Collider&>(collider));
  }
}

}  // namespace eng
