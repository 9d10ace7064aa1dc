// Runs, on the main thread during its per-frame step, actions queued from any
// thread. The native promotion library calls back on threads of its own;
// every such callback comes through here before it touches game state.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "publisher/kit/result.h"

namespace eng {
class World;
}

namespace UPM::ZentropeStarterKit {

// The pending list of one executer. Shared with whoever posts from other
// threads, so a late post after the executer is gone is dropped, never a
// touch of freed memory.
class MainThreadQueue {
 public:
  // An action that reports whether it did its work; false is logged as a failure.
  using CheckedAction = std::function<bool()>;

  // Any thread. False when the action is empty or the executer is gone.
  bool post(std::function<void()> action);
  bool postChecked(CheckedAction action, std::string what);

  std::size_t pendingCount() const;

 private:
  friend class MainThreadExecuter;
  struct Pending {
    CheckedAction action;
    std::string what;
  };
  std::vector<Pending> takeAll();
  void close();

  mutable std::mutex mutex_;
  std::vector<Pending> updateActions_;
  bool closed_ = false;
};

class MainThreadExecuter : public eng::ComponentOf<MainThreadExecuter> {
 public:
  static constexpr std::string_view ObjectName = "__ZentropeMainThreadExecuter";
  static constexpr std::string_view NotInitializedError =
      "MainThreadExecuter must be initialized on the main thread before use: call "
      "MainThreadExecuter::Initialize first.";

  MainThreadExecuter();
  MainThreadExecuter(const MainThreadExecuter& other);  // a copy starts with an empty list of its own
  ~MainThreadExecuter() override;

  // Main thread: creates the world's executer on an object kept across scene loads. A second
  // call for the same world does nothing.
  static void Initialize(eng::World& world);
  // Main thread: the live kit's executer (see KitState), or the not-initialized error.
  static Result<MainThreadExecuter*> Instance();

  // Any thread: queues an action for the next per-frame step.
  void RunOnMainThread(std::function<void()> action);
  // Any thread: as above for an action that may fail. A failure is logged with
  // `what` and the other actions still run; nothing runs twice.
  void RunCheckedOnMainThread(MainThreadQueue::CheckedAction action, std::string what);

  // The pending list, for posters on other threads that must not outlive the executer.
  std::shared_ptr<MainThreadQueue> queue() const { return queue_; }
  std::size_t pendingCount() const { return queue_->pendingCount(); }

  void onUpdate() override;
  void onDestroy() override;

 private:
  std::shared_ptr<MainThreadQueue> queue_;
};

}  // namespace UPM::ZentropeStarterKit
