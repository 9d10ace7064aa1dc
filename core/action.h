// A parameterless callback that compares equal to another bound to the same
// target object and method, so a watcher can remove what it added earlier.
#pragma once
#include <array>
#include <cstring>
#include <functional>

namespace core {

class Action {
 public:
  Action() = default;

  template <class T>
  static Action bind(T* target, void (T::*method)()) {
    Action a;
    a.target_ = target;
    static_assert(sizeof(method) <= sizeof(a.method_), "member function pointer too large");
    std::memcpy(a.method_.data(), &method, sizeof(method));
    a.call_ = [target, method] { (target->*method)(); };
    return a;
  }
  // A free callback; it equals only copies of itself made from the same key.
  static Action of(const void* key, std::function<void()> fn) {
    Action a;
    a.target_ = key;
    a.call_ = std::move(fn);
    return a;
  }

  void operator()() const {
    if (call_) call_();
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  bool operator==(const Action& o) const { return target_ == o.target_ && method_ == o.method_; }

 private:
  const void* target_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method_{};
  std::function<void()> call_;
};

}  // namespace core
