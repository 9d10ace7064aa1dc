// Routines: coroutines owned by a component that wait across frames.
//
//   eng::Routine Blink() {
//     co_await eng::wait(0.5f);      // seconds of game time
//     co_await eng::nextFrame();
//     co_await eng::endOfFrame();
//     co_await eng::until([&] { return ready; });
//   }
//   startRoutine(Blink());
//
// A routine runs at once up to its first wait. It is stopped when its owner
// is destroyed or the owner's object is deactivated, or explicitly.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/coroutine.h"

namespace eng {

class Component;
class RoutineRunner;

enum class WaitKind : std::uint8_t { Seconds, NextFrame, EndOfFrame, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::NextFrame;
  float seconds = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineRunner* runner = nullptr;
    std::uint32_t slot = 0;
    Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::abort(); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  Handle handle_ = nullptr;
};

// The awaitable returned by the wait helpers.
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline WaitAwaiter wait(float seconds) { return {{WaitKind::Seconds, seconds, {}}}; }
inline WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
inline WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
inline WaitAwaiter until(std::function<bool()> condition) {
  return {{WaitKind::Until, 0, std::move(condition)}};
}

// Identifies a started routine; stale ids are harmless.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

// Owns and resumes every live routine of a world.
class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  RoutineId start(Component* owner, Routine routine, std::uint64_t frame, double now);
  void stop(RoutineId id);
  void stopAll(const Component* owner);
  bool isRunning(RoutineId id) const;
  std::size_t count() const { return live_; }

  // Resumes routines whose time, frame or condition has come.
  void resumeDue(std::uint64_t frame, double now);
  // Resumes routines waiting for the end of this frame.
  void resumeEndOfFrame(std::uint64_t frame);

  // Called by WaitAwaiter.
  void suspend(std::uint32_t slot, WaitRequest request);

 private:
  struct Entry {
    Routine::Handle handle = nullptr;
    Component* owner = nullptr;
    std::uint64_t id = 0;
    WaitRequest wait;
    double resumeAt = 0;
    std::uint64_t notBeforeFrame = 0;
    bool running = false;
    bool stopRequested = false;
  };
  void resume(std::uint32_t slot);
  void release(std::uint32_t slot);
  void resumeWhere(bool endOfFrame, std::uint64_t frame, double now);

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> freeSlots_;
  std::uint64_t nextId_ = 1;
  std::uint64_t frame_ = 0;
  double now_ = 0;
  std::size_t live_ = 0;
  bool inEndOfFramePass_ = false;
};

}  // namespace eng
