// Delayed calls of named operations, cancellable by name, optionally repeating.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Component;

class DelayedCalls {
 public:
  // repeatEvery <= 0 means a single call.
  void add(Component* owner, std::string_view name, double dueAt, float repeatEvery,
           std::function<void()> call);
  void cancel(const Component* owner, std::string_view name);
  void cancelAll(const Component* owner);
  bool pending(const Component* owner, std::string_view name) const;
  bool anyPending(const Component* owner) const;
  std::size_t count() const;

  // Runs the calls due at `now`, each at most once per frame.
  void runDue(double now);

 private:
  struct Entry {
    Component* owner = nullptr;
    std::string name;
    double dueAt = 0;
    float repeatEvery = 0;
    std::function<void()> call;
    bool cancelled = false;
  };
  std::deque<Entry> entries_;  // a deque keeps entries in place while calls add more
  bool running_ = false;
};

}  // namespace eng
