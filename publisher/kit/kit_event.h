// A static event of the kit whose list belongs to the live kit (KitState):
// subscribing, raising and counting reach the list of the world that is
// running, so listeners of an earlier world are never called in a later one.
// With no live kit there is no list: a subscription is refused with kNoToken
// and a raise reaches nobody.
#pragma once
#include <cstddef>
#include <memory>
#include <utility>

#include "publisher/kit/event.h"
#include "publisher/kit/kit_state.h"

namespace UPM::ZentropeStarterKit {

template <class... Args>
class KitEvent {
 public:
  using List = Event<Args...>;
  using Callback = typename List::Callback;
  using Token = typename List::Token;
  static constexpr Token kNoToken = List::kNoToken;

  // A callback on one kit's list, taken off that same list when released,
  // whichever kit is live by then.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(std::shared_ptr<List> list, Token token) : list_(std::move(list)), token_(token) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        reset();
        list_ = std::move(other.list_);
        token_ = std::exchange(other.token_, kNoToken);
      }
      return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
      if (list_) list_->unsubscribe(token_);
      list_.reset();
      token_ = kNoToken;
    }

   private:
    std::shared_ptr<List> list_;
    Token token_ = kNoToken;
  };

  KitEvent() = default;
  KitEvent(const KitEvent&) = delete;
  KitEvent& operator=(const KitEvent&) = delete;

  // The live kit's list, or null.
  std::shared_ptr<List> list() const {
    KitState* kit = KitState::live();
    return kit ? kit->share<List>(this) : nullptr;
  }

  Token subscribe(Callback callback) const {
    auto l = list();
    return l ? l->subscribe(std::move(callback)) : kNoToken;
  }
  // Tokens are unique among lists of one kind, so a token of another kit's list removes nothing here.
  bool unsubscribe(Token token) const {
    auto l = list();
    return l && l->unsubscribe(token);
  }
  Subscription listen(Callback callback) const {
    auto l = list();
    if (!l) return {};
    const Token token = l->subscribe(std::move(callback));
    return Subscription(std::move(l), token);
  }

  void raise(Args... args) const {
    if (auto l = list()) l->raise(args...);
  }
  bool hasListeners() const {
    auto l = list();
    return l && l->hasListeners();
  }
  std::size_t listenerCount() const {
    auto l = list();
    return l ? l->listenerCount() : 0;
  }
};

}  // namespace UPM::ZentropeStarterKit
