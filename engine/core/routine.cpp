/*
 * Runs coroutines that pause across frames. RoutineRunner::start takes over a coroutine's handle,
 * gives it a slot and runs it to its first co_await. The awaiter then reaches the runner through
 * the promise and leaves its wait request in the slot, and resumeWhere later scans the slots for
 * requests that have come due. A finished or stopped routine gives its slot back for reuse, but
 * one that is running is only marked and is freed after it next suspends.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"

namespace eng {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // The frame held so far has no other owner, so it goes before the new handle overwrites it.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  // Relies on start having written runner and slot into the promise before the first resume.
  p.runner->suspend(p.slot, std::move(request));
}

RoutineRunner::~RoutineRunner() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineId RoutineRunner::start(Component* owner, Routine routine, std::uint64_t frame, double now) {
  Routine::Handle h = routine.release();
  if (!h) return {};
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
    // Room for every slot to be free, so ending a routine never allocates.
    freeSlots_.reserve(entries_.capacity());
  }
  Entry& e = entries_[slot];
  // Clears what the slot's former routine left behind, such as stopRequested, which would end the
  // new one at its first wait.
  e = Entry{};
  e.handle = h;
  e.owner = owner;
  e.id = nextId_++;
  h.promise().runner = this;
  h.promise().slot = slot;
  ++live_;
  // Copied before resume: the routine may start others and move the vector, or finish at once,
  // which zeroes the id in the slot.
  std::uint64_t id = e.id;
  frame_ = frame;
  now_ = now;
  resume(slot);  // runs up to the first wait
  return RoutineId{id};
}

void RoutineRunner::suspend(std::uint32_t slot, WaitRequest request) {
  Entry& e = entries_[slot];
  // Even a wait of zero seconds skips to the next frame: one made in frame 10 is not looked at
  // before frame 11.
  e.notBeforeFrame = frame_ + 1;
  e.resumeAt = now_ + (request.seconds > 0 ? request.seconds : 0);
  // The end of this frame, unless this frame's end-of-frame pass is already running.
  if (request.kind == WaitKind::EndOfFrame) e.notBeforeFrame = inEndOfFramePass_ ? frame_ + 1 : frame_;
  e.wait = std::move(request);
}

void RoutineRunner::resume(std::uint32_t slot) {
  entries_[slot].running = true;
  entries_[slot].handle.resume();
  // The vector may have grown while the routine ran; index again.
  Entry& e = entries_[slot];
  e.running = false;
  // A coroutine may be destroyed only while suspended, so a stop requested from inside the routine
  // takes effect here.
  if (e.stopRequested || e.handle.done()) release(slot);
}

void RoutineRunner::release(std::uint32_t slot) {
  Entry& e = entries_[slot];
  if (!e.handle) return;
  Routine::Handle h = e.handle;
  // The slot is emptied before the frame is destroyed, as destructors of the routine's locals may
  // call back into the runner.
  e.handle = nullptr;
  e.owner = nullptr;
  e.id = 0;
  e.wait.condition = nullptr;
  freeSlots_.push_back(slot);
  --live_;
  h.destroy();
}

void RoutineRunner::stop(RoutineId id) {
  if (!id) return;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    // Ids are not reused, so an old id cannot stop the routine that now holds the same slot.
    if (e.handle && e.id == id.value) {
      if (e.running)
        e.stopRequested = true;
      else
        release(i);
      return;
    }
  }
}

void RoutineRunner::stopAll(const Component* owner) {
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.owner != owner) continue;
    if (e.running)
      e.stopRequested = true;
    else
      release(i);
  }
}

bool RoutineRunner::isRunning(RoutineId id) const {
  if (!id) return false;
  for (auto& e : entries_)
    if (e.handle && e.id == id.value && !e.stopRequested) return true;
  return false;
}

void RoutineRunner::resumeWhere(bool endOfFrame, std::uint64_t frame, double now) {
  frame_ = frame;
  now_ = now;
  // Routines started during this pass are not resumed by it: their slots are
  // either new (past n) or carry notBeforeFrame beyond this frame.
  std::size_t n = entries_.size();
  for (std::uint32_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.running || e.stopRequested || e.notBeforeFrame > frame) continue;
    bool isEnd = e.wait.kind == WaitKind::EndOfFrame;
    if (isEnd != endOfFrame) continue;
    bool due = false;
    switch (e.wait.kind) {
      case WaitKind::Seconds:
        due = now >= e.resumeAt;
        break;
      case WaitKind::NextFrame:
      case WaitKind::EndOfFrame:
        due = true;
        break;
      case WaitKind::Until:
        // An empty condition counts as met.
        due = !e.wait.condition || e.wait.condition();
        break;
    }
    // The condition may have stopped this routine.
    if (due && entries_[i].handle && !entries_[i].stopRequested) resume(i);
  }
}

void RoutineRunner::resumeDue(std::uint64_t frame, double now) { resumeWhere(false, frame, now); }

void RoutineRunner::resumeEndOfFrame(std::uint64_t frame) {
  inEndOfFramePass_ = true;
  resumeWhere(true, frame, now_);
  inEndOfFramePass_ = false;
}

}  // namespace eng
