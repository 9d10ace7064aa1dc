// A multicast list of parameterless callbacks. A raise calls the list as it
// was when the raise began; removal takes the last equal callback.
#pragma once
#include <vector>

#include "core/action.h"

namespace core {

class ActionList {
 public:
  void add(Action a) { actions_.push_back(std::move(a)); }
  void remove(const Action& a) {
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
      if (*it == a) {
        actions_.erase(std::next(it).base());
        return;
      }
  }
  void invoke() const {
    if (actions_.empty()) return;
    std::vector<Action> snapshot = actions_;
    for (auto& a : snapshot) a();
  }
  void clear() { actions_.clear(); }
  std::size_t size() const { return actions_.size(); }
  bool empty() const { return actions_.empty(); }

 private:
  std::vector<Action> actions_;
};

}  // namespace core
