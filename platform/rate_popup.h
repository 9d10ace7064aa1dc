// The rate-us popup: asks the player to rate the game, opens the store page
// itself when they agree, and announces their answer on the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class RateAnswer {
  Rated,     // "rate" pressed; the popup opened the store page
  Remind,    // "later" pressed
  Declined,  // "no, thanks" pressed
  Closed,    // dismissed without a choice
};

struct RatePopupRequest {
  std::string title;
  std::string message;
  std::string rateButton;
  std::string laterButton;
  std::string declineButton;
  // Opened by the popup when the player rates.
  std::string storePage;
};

class RatePopup {
 public:
  using Listener = std::function<void(RateAnswer)>;
  using Token = std::uint64_t;

  virtual ~RatePopup() = default;
  virtual void show(const RatePopupRequest& request) = 0;
  virtual bool showing() const = 0;

  // The completion notice. A listener added while an answer is announced
  // hears the next one; one removed meanwhile is not called again.
  Token subscribe(Listener listener) {
    listeners_.emplace_back(++lastToken_, std::move(listener));
    return lastToken_;
  }
  void unsubscribe(Token token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == token) {
        listeners_.erase(it);
        return;
      }
  }
  std::size_t listenerCount() const { return listeners_.size(); }

 protected:
  void announce(RateAnswer answer) {
    auto snapshot = listeners_;
    for (auto& entry : snapshot)
      if (isSubscribed(entry.first)) entry.second(answer);
  }

 private:
  bool isSubscribed(Token token) const {
    for (auto& entry : listeners_)
      if (entry.first == token) return true;
    return false;
  }
  std::vector<std::pair<Token, Listener>> listeners_;
  Token lastToken_ = 0;
};

}  // namespace platform
