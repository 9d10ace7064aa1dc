// A list of callbacks that may be added to and removed from at any time,
// also while it is being raised.
//
// The list is an immutable snapshot behind a shared pointer. Adding or
// removing builds a new snapshot and swaps it in only if nobody changed the
// list meanwhile, retrying otherwise. Raising walks the snapshot it found, so
// a callback added during a raise is first called by the next raise; a
// callback removed during a raise is switched off at once and is not called
// again, not even by the raise that is still walking.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace UPM::ZentropeStarterKit {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  // Identifies one added callback, unique among all lists of this kind in the process; 0 is never handed out.
  using Token = std::uint64_t;
  static constexpr Token kNoToken = 0;

  Event() = default;
  // A copy gets its own entries holding the same callbacks under the same tokens.
  Event(const Event& other) { adopt(other); }
  Event& operator=(const Event& other) {
    if (this != &other) adopt(other);
    return *this;
  }

  // Adds a callback after the existing ones. An empty callback is refused with kNoToken.
  Token subscribe(Callback callback) {
    if (!callback) return kNoToken;
    auto entry = std::make_shared<Entry>(nextToken().fetch_add(1), std::move(callback));
    update([&](List& list) {
      list.push_back(entry);
      return true;
    });
    return entry->token;
  }

  // Removes the callback added under token; false when it is not in the list.
  bool unsubscribe(Token token) {
    std::shared_ptr<Entry> removed;
    update([&](List& list) {
      for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->token != token) continue;
        removed = *it;
        list.erase(it);
        return true;
      }
      removed.reset();
      return false;
    });
    if (!removed) return false;
    removed->live.store(false);
    return true;
  }

  // Calls every callback in the order added.
  void raise(Args... args) const {
    std::shared_ptr<const List> list = snapshot();
    if (!list) return;
    for (const auto& entry : *list)
      if (entry->live.load()) entry->callback(args...);
  }

  bool hasListeners() const {
    auto list = snapshot();
    return list && !list->empty();
  }
  std::size_t listenerCount() const {
    auto list = snapshot();
    return list ? list->size() : 0;
  }

  void clear() {
    std::shared_ptr<const List> old = snapshot();
    std::shared_ptr<const List> empty;
    while (!std::atomic_compare_exchange_strong(&list_, &old, empty)) {
    }
    if (old)
      for (const auto& entry : *old) entry->live.store(false);
  }

 private:
  struct Entry {
    Entry(Token t, Callback c) : token(t), callback(std::move(c)) {}
    const Token token;
    const Callback callback;
    std::atomic<bool> live{true};
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  std::shared_ptr<const List> snapshot() const { return std::atomic_load(&list_); }

  // Applies edit to a copy of the current list and swaps the copy in, retrying
  // when another writer got there first. edit returns false to change nothing.
  template <class Edit>
  void update(Edit&& edit) {
    std::shared_ptr<const List> old = snapshot();
    for (;;) {
      auto next = old ? std::make_shared<List>(*old) : std::make_shared<List>();
      if (!edit(*next)) return;
      std::shared_ptr<const List> desired = std::move(next);
      if (std::atomic_compare_exchange_strong(&list_, &old, desired)) return;
    }
  }

  void adopt(const Event& other) {
    auto copy = std::make_shared<List>();
    if (auto theirs = other.snapshot())
      for (const auto& entry : *theirs)
        if (entry->live.load()) copy->push_back(std::make_shared<Entry>(entry->token, entry->callback));
    std::shared_ptr<const List> desired = std::move(copy);
    std::atomic_store(&list_, desired);
  }

  // Shared by all lists of this kind, so a token handed to one never names a callback of another.
  static std::atomic<Token>& nextToken() {
    static std::atomic<Token> next{1};
    return next;
  }

  std::shared_ptr<const List> list_;
};

}  // namespace UPM::ZentropeStarterKit
