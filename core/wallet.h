// The player's money: the spendable balance and the total earned over all time. The wallet is
// their only writer: each change is stored once and then announced once through the shared
// values the screens watch. Money earned is then told, with its amount, to whoever counts it.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/shared_variables.h"

namespace eng {
class Prefs;
}

namespace core {

// Money is signed 32-bit; a sum past either end stays at that end instead of wrapping.
int addMoney(int a, long long b);

class Wallet {
 public:
  // The store the money is kept in and the shared values that announce it (once per app).
  void attach(eng::Prefs& store, std::shared_ptr<IntVariable> balance, std::shared_ptr<IntVariable> total);

  int balance() const { return balance_->Value(); }
  // The balance before its last change (the top text eases from it).
  int previousBalance() const { return balance_->PreviousValue(); }
  int total() const { return total_->Value(); }

  // Takes both amounts from the store, as they were saved; nothing is written back.
  void load();
  // Money earned: the balance and the total rise.
  void earn(int amount);
  // A prize that is not earnings: only the balance rises.
  void add(int amount);
  // Pays a price from the balance; a balance below the price pays nothing and returns false.
  bool spend(int price);
  // A balance given outright, from outside the game's rules (a tool, a test's start).
  void setBalance(int balance) { storeBalance(balance); }
  // The total set outright (levels given as a reward set it to the levels' threshold).
  void setTotal(int total);

  void watchBalance(Action callback) { balance_->AddOnChangeCallback(std::move(callback)); }
  void unwatchBalance(const Action& callback) { balance_->RemoveOnChangeCallback(callback); }
  std::size_t watcherCount() const {
    return balance_->callbackCount() + total_->callbackCount() + earningsWatchers_.size();
  }

  // Who hears of money earned (the daily missions count it, the run's money display flies it in),
  // after the balance and the total were announced, in the order they started watching.
  using EarningsWatcher = std::function<void(int amount)>;
  void watchEarnings(const void* watcher, EarningsWatcher heard) {
    earningsWatchers_.emplace_back(watcher, std::move(heard));
  }
  void unwatchEarnings(const void* watcher);

 private:
  void storeBalance(int balance);

  eng::Prefs* store_ = nullptr;
  std::shared_ptr<IntVariable> balance_ = std::make_shared<IntVariable>();
  std::shared_ptr<IntVariable> total_ = std::make_shared<IntVariable>();
  std::vector<std::pair<const void*, EarningsWatcher>> earningsWatchers_;
};

}  // namespace core
