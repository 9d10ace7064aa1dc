/*
 * Raw events gather in a queue between frames; onInput drops the last frame's presses, releases
 * and keys, replays the queue in arrival order, then empties it. The primary pointer and its
 * position carry over from frame to frame.
 */
#include "engine/input/input.h"

#include "engine/core/world.h"

namespace eng {

Input::Input() { queue_.reserve(64); }

void Input::touchDown(int id, float x, float y) { queue_.push_back({Kind::Down, Key{}, id, x, y}); }

// Only the newest queued event is checked, so a move never jumps over a down or an up.
void Input::touchMove(int id, float x, float y) {
  // A run of moves of one pointer only needs its last place.
  if (!queue_.empty() && queue_.back().kind == Kind::Move && queue_.back().id == id) {
    queue_.back().x = x;
    queue_.back().y = y;
    return;
  }
  queue_.push_back({Kind::Move, Key{}, id, x, y});
}

void Input::touchUp(int id, float x, float y) { queue_.push_back({Kind::Up, Key{}, id, x, y}); }

void Input::keyDown(Key key) { queue_.push_back({Kind::Key, key, 0, 0, 0}); }

void Input::onInput(World& world) {
  pressed_ = false;
  released_ = false;
  keysPressed_ = 0;
  const float height = static_cast<float>(world.screen().height);
  for (const Event& e : queue_) apply(e, height);
  queue_.clear();
}

void Input::apply(const Event& e, float screenHeight) {
  // Flips y: on a screen 720 high, y = 100 from the top becomes 620.
  const Vec2 at{e.x, screenHeight - e.y};
  switch (e.kind) {
    case Kind::Down:
      if (primary_ != kNoPointer) return;
      primary_ = e.id;
      pressed_ = true;
      position_ = at;
      return;
    case Kind::Move:
      // A hovering mouse moves the pointer too; other touches never do.
      if (e.id == primary_ || (primary_ == kNoPointer && e.id == kMouse)) position_ = at;
      return;
    case Kind::Up:
      // Lifting another touch leaves the primary one held.
      if (e.id != primary_) return;
      primary_ = kNoPointer;
      released_ = true;
      position_ = at;
      return;
    case Kind::Key:
      keysPressed_ |= bit(e.key);
      return;
  }
}

}  // namespace eng
