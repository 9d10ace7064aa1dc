#include "core/wallet.h"

#include <algorithm>
#include <limits>

#include "core/saved_state.h"
#include "engine/core/log.h"

namespace core {

int addMoney(int a, long long b) {
  const long long sum = a + b;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Wallet::attach(eng::Prefs& store, std::shared_ptr<IntVariable> balance,
                    std::shared_ptr<IntVariable> total) {
  store_ = &store;
  balance_ = std::move(balance);
  total_ = std::move(total);
}

namespace {

// Money is never below 0: a stored negative sum is damaged (or edited) data, read as 0 and stored
// so, or the next gain would leave it negative still.
int repairedMoney(eng::Prefs& store, const IntKey& key) {
  const int stored = key.read(store);
  if (stored >= 0) return stored;
  eng::Log::warning("Wallet: the stored \"" + std::string(key.name) + "\" of " + std::to_string(stored) +
                    " is below 0; repaired to 0");
  key.write(store, 0);
  return 0;
}

}  // namespace

void Wallet::load() {
  if (!store_) return;
  balance_->setValue(repairedMoney(*store_, keys::currentMoney));
  total_->setValue(repairedMoney(*store_, keys::totalMoney));
}

void Wallet::earn(int amount) {
  const int balance = addMoney(balance_->Value(), amount);
  const int total = addMoney(total_->Value(), amount);
  if (store_) {
    keys::currentMoney.write(*store_, balance);
    keys::totalMoney.write(*store_, total);
  }
  balance_->setValue(balance);
  total_->setValue(total);
  // A watcher may start or stop watching while it hears: the list is the one the earning began with.
  const auto watchers = earningsWatchers_;
  for (const auto& [watcher, heard] : watchers) heard(amount);
}

void Wallet::unwatchEarnings(const void* watcher) {
  std::erase_if(earningsWatchers_, [watcher](const auto& w) { return w.first == watcher; });
}

void Wallet::add(int amount) { storeBalance(addMoney(balance_->Value(), amount)); }

bool Wallet::spend(int price) {
  if (balance_->Value() < price) return false;
  storeBalance(addMoney(balance_->Value(), -static_cast<long long>(price)));
  return true;
}

void Wallet::storeBalance(int balance) {
  if (store_) keys::currentMoney.write(*store_, balance);
  balance_->setValue(balance);
}

void Wallet::setTotal(int total) {
  if (store_) keys::totalMoney.write(*store_, total);
  total_->setValue(total);
}

}  // namespace core
