/*
 * Keeps callbacks with due times and runs those whose time has come when runDue is handed the
 * current time. Cancelling just flags an entry; queries and the run loop pass over flagged
 * entries, and runDue erases them once its loop is done.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>

namespace eng {

void DelayedCalls::add(Component* owner, std::string_view name, double dueAt, float repeatEvery,
                       std::function<void()> call) {
  entries_.push_back({owner, std::string(name), dueAt, repeatEvery, std::move(call), false});
}

void DelayedCalls::cancel(const Component* owner, std::string_view name) {
  for (auto& e : entries_)
    if (e.owner == owner && e.name == name) e.cancelled = true;
}

void DelayedCalls::cancelAll(const Component* owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.cancelled = true;
}

bool DelayedCalls::pending(const Component* owner, std::string_view name) const {
  for (auto& e : entries_)
    if (!e.cancelled && e.owner == owner && e.name == name) return true;
  return false;
}

bool DelayedCalls::anyPending(const Component* owner) const {
  for (auto& e : entries_)
    if (!e.cancelled && e.owner == owner) return true;
  return false;
}

std::size_t DelayedCalls::count() const {
  std::size_t n = 0;
  for (auto& e : entries_) n += e.cancelled ? 0 : 1;
  return n;
}

void DelayedCalls::runDue(double now) {
  // A callback that calls runDue itself returns here, so the outer loop's indices stay valid.
  if (running_) return;
  running_ = true;
  // Calls added while running are appended and first considered next frame.
  std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (entries_[i].cancelled || entries_[i].dueAt > now) continue;
    if (entries_[i].repeatEvery > 0) {
      entries_[i].dueAt += entries_[i].repeatEvery;
      // Missed periods are dropped, not replayed: due 1.0, every 0.5, now 2.0 gives 1.5, then 2.5.
      if (entries_[i].dueAt <= now) entries_[i].dueAt = now + entries_[i].repeatEvery;
      entries_[i].call();
    } else {
      // Flagged before the call, so pending() is false inside it and the callback may add the same
      // name again.
      entries_[i].cancelled = true;
      auto call = std::move(entries_[i].call);
      call();
    }
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled; }),
                 entries_.end());
  running_ = false;
}

}  // namespace eng
