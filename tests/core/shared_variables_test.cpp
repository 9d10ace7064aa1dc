// Shared values: previous value, callbacks on every write, removal by target and method.
#include "core/shared_variables.h"

#include <gtest/gtest.h>

using core::Action;
using core::IntVariable;

namespace {

// Reads the variable from inside the callback, so seen proves the new value was already in place
// when the notice came.
struct Watcher {
  int calls = 0;
  int seen = 0;
  const IntVariable* var = nullptr;
  void onChange() {
    ++calls;
    seen = var->Value();
  }
  // Adds 100 so that a call to the wrong method stands out in the count.
  void other() { calls += 100; }
};

TEST(SharedValues, EveryWriteNotifiesAndKeepsThePreviousValue) {
  IntVariable money;
  money.initialValue = 10;
  // Value() gives the initial value once enable() has run.
  money.enable();
  EXPECT_EQ(money.Value(), 10);
  Watcher w{0, 0, &money};
  money.AddOnChangeCallback(Action::bind(&w, &Watcher::onChange));
  money.setValue(25);
  money.setValue(25);
  EXPECT_EQ(w.calls, 2) << "the same value written twice notifies twice";
  // The second write moved 25 into the previous value, although nothing differed; 10 is gone by
  // then.
  EXPECT_EQ(money.PreviousValue(), 25);
  EXPECT_EQ(w.seen, 25);
}

TEST(SharedValues, RemovalTakesTheLastEqualCallbackOnly) {
  IntVariable money;
  Watcher a{0, 0, &money}, b{0, 0, &money};
  money.RemoveOnChangeCallback(Action::bind(&a, &Watcher::onChange));  // never added: no change
  money.AddOnChangeCallback(Action::bind(&a, &Watcher::onChange));
  money.AddOnChangeCallback(Action::bind(&a, &Watcher::onChange));
  money.AddOnChangeCallback(Action::bind(&b, &Watcher::onChange));
  // If target alone decided a match, this line and the next would remove both of a's callbacks and
  // a.calls would be 0.
  money.RemoveOnChangeCallback(Action::bind(&a, &Watcher::other));     // same target, other method
  money.RemoveOnChangeCallback(Action::bind(&a, &Watcher::onChange));  // a fresh callback object
  money.setValue(1);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
}

TEST(SharedValues, BoolAndArrayKinds) {
  core::BoolVariable flag;
  flag.initialValue = static_cast<bool>(7);
  flag.enable();
  EXPECT_TRUE(flag.Value());

  core::IntArrayVariable arr;
  int calls = 0;
  int key = 0;
  // The address of key only serves as the callback's target; its value is not used.
  arr.AddOnChangeCallback(Action::of(&key, [&] { ++calls; }));
  auto first = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  auto second = std::make_shared<std::vector<int>>(std::vector<int>{3});
  arr.setValue(first);
  arr.setValue(second);
  // Comparing shared pointers compares addresses, so an equal copy would fail here.
  EXPECT_EQ(arr.PreviousValue(), first) << "the previous array is kept, not copied";
  (*arr.Value())[0] = 9;
  EXPECT_EQ(calls, 2) << "changing an element notifies nobody";
}

}  // namespace
