// The wallet: each change stored before it is announced, announced once, refused spends, clamped sums.
#include "core/wallet.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/saved_state.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace keys = core::keys;
using core::Wallet;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A wallet over a memory store, with a watcher that notes what the store held when it heard.
struct Rig {
  // Declared before the wallet, so it is destroyed after the wallet attached to it.
  eng::Prefs store{std::make_shared<eng::MemoryPrefsBackend>()};
  Wallet wallet;
  int heard = 0;
  int storedWhenHeard = 0;

  // The order matters: the store is filled first, load() then takes the sums from it, and the
  // watcher joins last so that loading is not counted in heard.
  explicit Rig(int balance = 0, int total = 0) {
    keys::currentMoney.write(store, balance);
    keys::totalMoney.write(store, total);
    wallet.attach(store, std::make_shared<core::IntVariable>(), std::make_shared<core::IntVariable>());
    wallet.load();
    // The callback holds this, so a Rig must stay where it was built and not be copied or moved.
    wallet.watchBalance(core::Action::of(this, [this] {
      ++heard;
      storedWhenHeard = keys::currentMoney.read(store);
    }));
  }
  // Reads the store directly, so a test can tell a stored sum from one held only by the wallet.
  int storedBalance() const { return keys::currentMoney.read(store); }
  int storedTotal() const { return keys::totalMoney.read(store); }
};

TEST(Wallet, EachChangeIsStoredThenAnnouncedOnce) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(Wallet&);
    int balance;
    int total;
  } cases[] = {
      {"earn", [](Wallet& w) { w.earn(250); }, 1250, 5250},
      {"add", [](Wallet& w) { w.add(250); }, 1250, 5000},
      {"spend", [](Wallet& w) { EXPECT_TRUE(w.spend(400)); }, 600, 5000},
      {"spend all", [](Wallet& w) { EXPECT_TRUE(w.spend(1000)); }, 0, 5000},
      {"set balance", [](Wallet& w) { w.setBalance(7); }, 7, 5000},
  };
  for (const Case& c : cases) {
    // A new rig for each case restarts from 1000 and 5000 with heard at 0. Earning 250 raises both
    // sums, while adding 250 raises the balance alone.
    Rig rig(1000, 5000);
    c.change(rig.wallet);
    EXPECT_EQ(rig.heard, 1) << c.name;
    EXPECT_EQ(rig.storedWhenHeard, c.balance) << c.name << ": stored before the watchers hear";
    EXPECT_EQ(rig.wallet.balance(), c.balance) << c.name;
    EXPECT_EQ(rig.wallet.previousBalance(), 1000) << c.name;
    EXPECT_EQ(rig.storedTotal(), c.total) << c.name;
    EXPECT_EQ(rig.wallet.total(), c.total) << c.name;
  }
}

TEST(Wallet, OnlyEarningsAreToldWithTheirAmountAfterTheBalanceIsAnnounced) {
  Rig rig(1000, 5000);
  std::vector<std::string> told;
  const std::string missions = "missions", display = "display";
  // The address of each string identifies its watcher and is what unwatchEarnings takes later. The
  // pointer is captured by value because the loop variable changes.
  for (const std::string* who : {&missions, &display})
    rig.wallet.watchEarnings(who, [&told, &rig, who](int amount) {
      told.push_back(*who + " " + std::to_string(amount) + " after " + std::to_string(rig.heard));
    });
  rig.wallet.earn(250);
  rig.wallet.add(10);
  EXPECT_TRUE(rig.wallet.spend(10));
  rig.wallet.setTotal(9000);
  EXPECT_EQ(told, (std::vector<std::string>{"missions 250 after 1", "display 250 after 1"}))
      << "in the order they started watching, once the balance was announced; prizes, spends and set totals "
         "are "
         "no earnings";
  rig.wallet.unwatchEarnings(&missions);
  rig.wallet.earn(5);
  // The balance was announced for the first earn, the add, the spend and this earn, which makes 4;
  // setTotal does not count.
  EXPECT_EQ(told.back(), "display 5 after 4");
  EXPECT_EQ(told.size(), 3u);
}

TEST(Wallet, ASpendBeyondTheBalancePaysNothingAndSaysSo) {
  Rig rig(999, 3000);
  // One short of the price: nothing is deducted and no watcher hears of it.
  EXPECT_FALSE(rig.wallet.spend(1000));
  EXPECT_EQ(rig.heard, 0);
  EXPECT_EQ(rig.wallet.balance(), 999);
  EXPECT_EQ(rig.storedBalance(), 999);
}

TEST(Wallet, SumsStayAtTheEndsInsteadOfWrapping) {
  struct Case {
    int start;
    int amount;
    // 100 above kMax - 10 would overflow, which is undefined for int, so the sum stops at kMax.
    // The last row shows that an ordinary negative amount still lowers both sums, 5 to 2.
    int balance;
  } cases[] = {{kMax - 10, 100, kMax}, {kMax, kMax, kMax}, {kMin + 10, -100, kMin}, {5, -3, 2}};
  for (const Case& c : cases) {
    Rig rig;
    rig.wallet.setBalance(c.start);
    rig.wallet.setTotal(c.start);
    rig.wallet.earn(c.amount);
    EXPECT_EQ(rig.wallet.balance(), c.balance) << c.start << " + " << c.amount;
    EXPECT_EQ(rig.storedTotal(), c.balance) << c.start << " + " << c.amount;
  }
}

TEST(Wallet, LoadReadsTheStoreWithoutWritingIt) {
  Rig rig(40, 90);
  // The constructor's writes left the store dirty; saving clears that, so a write by load() would
  // show.
  rig.store.save();
  rig.wallet.load();
  EXPECT_FALSE(rig.store.dirty()) << "loading wrote nothing";
  // Written past the wallet, which picks up 41 only at the next load().
  keys::currentMoney.write(rig.store, 41);
  rig.wallet.load();
  EXPECT_EQ(rig.wallet.balance(), 41);
  EXPECT_EQ(rig.wallet.total(), 90);
}

// A negative stored sum (damaged or edited) loads as 0, stored so and said, so earning starts from 0.
TEST(Wallet, ANegativeStoredSumIsRepairedToZeroOnLoad) {
  // Must precede the rig, whose constructor already loads and logs the repairs.
  eng::LogCapture log;
  Rig rig(kMin, -5);
  EXPECT_EQ(rig.wallet.balance(), 0);
  EXPECT_EQ(rig.wallet.total(), 0);
  EXPECT_EQ(rig.storedBalance(), 0);
  EXPECT_EQ(rig.storedTotal(), 0);
  EXPECT_TRUE(log.contains("\"currentMoney\" of -2147483648 is below 0; repaired to 0"));
  EXPECT_TRUE(log.contains("\"totalMoney\" of -5 is below 0; repaired to 0"));
  // From the stored minimum the balance would still be far below zero; 100 proves the start was 0.
  rig.wallet.earn(100);
  EXPECT_EQ(rig.wallet.balance(), 100);
}

}  // namespace
