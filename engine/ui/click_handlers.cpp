/*
 * Removal only zeroes an entry's id. The entry leaves the vector in compact(), which waits until
 * the outermost raise() has ended, so the indexes of a running loop stay valid even through nested
 * clicks.
 */
#include "engine/ui/click_handlers.h"

#include <algorithm>

namespace eng::ui {

ClickHandlers::ClickHandlers(const ClickHandlers& other) : nextId_(other.nextId_) {
  entries_.reserve(other.live_);
  // Each entry is cloned, not shared, so a removal in one control leaves the other's handlers
  // alone.
  for (const auto& e : other.entries_)
    if (e->id != 0) entries_.push_back(std::make_shared<Entry>(*e));
  live_ = entries_.size();
}

ClickHandlers::Id ClickHandlers::add(std::function<void()> call) {
  const Id id = nextId_++;
  entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(call)}));
  ++live_;
  return id;
}

bool ClickHandlers::remove(Id id) {
  if (id == 0) return false;
  for (auto& e : entries_)
    if (e->id == id) {
      e->id = 0;
      --live_;
      if (raising_ == 0) compact();
      return true;
    }
  return false;
}

void ClickHandlers::clear() {
  for (auto& e : entries_) e->id = 0;
  live_ = 0;
  if (raising_ == 0) compact();
}

void ClickHandlers::raise() {
  ++raising_;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, because the call may add a handler and reallocate entries_.
    std::shared_ptr<Entry> entry = entries_[i];
    if (entry->id != 0 && entry->call) entry->call();
  }
  if (--raising_ == 0) compact();
}

void ClickHandlers::compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->id == 0; }),
                 entries_.end());
}

}  // namespace eng::ui
