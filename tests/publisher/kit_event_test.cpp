// Event lists changed while they are raised, and by several threads at once.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "publisher/kit/event.h"
#include "tests/publisher/kit_fixture.h"

namespace kit_test {
namespace {

using Ev = zsk::Event<int>;

// Exercises the event list through subscribe, raise and unsubscribe, with the token from subscribe
// as the handle for removal. Callbacks in the single-threaded list tests write a tag plus the
// raised value to a journal, so one comparison checks order, argument and who was skipped. Later
// tests edit the list from inside its own callbacks, from several threads at once, and through a
// copy.
TEST(KitEvent, RaisesInOrderAddedAndRemovesByToken) {
  Ev e;
  Journal j;
  auto a = e.subscribe([&](int v) { j.push_back("a" + std::to_string(v)); });
  auto b = e.subscribe([&](int v) { j.push_back("b" + std::to_string(v)); });
  EXPECT_NE(a, b);
  EXPECT_EQ(e.subscribe(nullptr), Ev::kNoToken);
  e.raise(1);
  EXPECT_TRUE(e.unsubscribe(a));
  EXPECT_FALSE(e.unsubscribe(a));
  EXPECT_FALSE(e.unsubscribe(Ev::kNoToken));
  e.raise(2);
  EXPECT_EQ(j, (Journal{"a1", "b1", "b2"}));
  EXPECT_EQ(e.listenerCount(), 1u);
}

TEST(KitEvent, ChangesDuringARaise) {
  Ev e;
  Journal j;
  // Both tokens are declared ahead of the callbacks because these capture them by reference and
  // read them only when raised, after the assignments below have filled them in.
  Ev::Token b = 0, self = 0;
  e.subscribe([&](int v) {
    j.push_back("a" + std::to_string(v));
    if (v == 1) {
      e.unsubscribe(b);  // removed: not called later in this raise
      e.subscribe([&](int w) { j.push_back("added" + std::to_string(w)); });  // next raise
    }
  });
  b = e.subscribe([&](int v) { j.push_back("b" + std::to_string(v)); });
  self = e.subscribe([&](int v) {
    j.push_back("self" + std::to_string(v));
    e.unsubscribe(self);  // removing itself while running is safe
  });
  e.raise(1);
  // The first callback removes b before its turn, so b1 is missing, and the one it adds has to
  // wait for the next raise.
  EXPECT_EQ(j, (Journal{"a1", "self1"}));
  j.clear();
  e.raise(2);
  EXPECT_EQ(j, (Journal{"a2", "added2"}));
}

TEST(KitEvent, NestedRaiseAndClearDuringRaise) {
  Ev e;
  Journal j;
  // The check on v ends the recursion: the inner raise passes 2, which neither raises nor clears
  // again.
  e.subscribe([&](int v) {
    j.push_back("outer" + std::to_string(v));
    if (v == 1) e.raise(2);
  });
  e.subscribe([&](int v) {
    j.push_back("clear" + std::to_string(v));
    if (v == 1) e.clear();
  });
  e.subscribe([&](int v) { j.push_back("last" + std::to_string(v)); });
  e.raise(1);
  // The inner raise runs all three callbacks before the outer one moves on to clear1. That clear
  // also cuts off the rest of the outer raise, so last1 never appears.
  EXPECT_EQ(j, (Journal{"outer1", "outer2", "clear2", "last2", "clear1"}));
  EXPECT_FALSE(e.hasListeners());
}

#ifndef __EMSCRIPTEN__
TEST(KitEvent, ConcurrentAddersAndRemoversKeepEveryOtherListener) {
  Ev e;
  // Atomic because any thread's raise can run callbacks added by the others.
  std::atomic<int> calls{0};
  constexpr int kThreads = 8, kEach = 200;
  // Sized up front so that each thread appends only to its own inner vector and needs no lock.
  std::vector<std::vector<Ev::Token>> kept(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        Ev::Token token = e.subscribe([&](int) { ++calls; });
        // Even rounds remove what they just added and odd rounds keep it: 100 of 200 per thread,
        // 800 over eight threads.
        if (i % 2 == 0) {
          EXPECT_TRUE(e.unsubscribe(token));
        } else {
          kept[t].push_back(token);
        }
        if (i % 50 == 0) e.raise(0);  // raising while others edit
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(e.listenerCount(), static_cast<std::size_t>(kThreads * kEach / 2));
  // A token handed out twice would collapse in the set and leave fewer than 800.
  std::set<Ev::Token> unique;
  for (auto& tokens : kept) unique.insert(tokens.begin(), tokens.end());
  EXPECT_EQ(unique.size(), static_cast<std::size_t>(kThreads * kEach / 2));
  // How many calls the raises made during the race depends on timing, so the count restarts before
  // the one raise that is checked.
  calls = 0;
  e.raise(0);
  EXPECT_EQ(calls.load(), kThreads * kEach / 2);
}
#endif

TEST(KitEvent, CopyHasItsOwnList) {
  zsk::Event<> e;
  int n = 0;
  auto token = e.subscribe([&] { ++n; });
  zsk::Event<> copy = e;
  EXPECT_TRUE(copy.unsubscribe(token));  // same token names the copied callback
  e.raise();
  copy.raise();
  // Both lists hold a callback that increments the same n. Only the original still has it, giving
  // 1; a shared list would give 0, and a removal that missed would give 2.
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace kit_test
