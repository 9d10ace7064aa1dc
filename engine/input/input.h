// The primary pointer and the keys the game reads, latched once per frame.
//
// Front ends queue raw events between frames; at the start of the next frame
// the module turns them into this frame's state. Several touches collapse to
// one primary pointer: the first touch down is primary until it lifts, and
// touches that go down meanwhile are ignored. A mouse is the pointer kMouse.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/module.h"

namespace eng {

enum class Key : std::uint8_t { Return };

class Input : public Module {
 public:
  static constexpr int kMouse = -1;

  Input();

  // Raw events. Positions are window pixels from the upper left, as platforms
  // report them; the frame reads them from the lower left of world().screen().
  void pointerDown(float x, float y) { touchDown(kMouse, x, y); }
  void pointerMove(float x, float y) { touchMove(kMouse, x, y); }
  void pointerUp(float x, float y) { touchUp(kMouse, x, y); }
  void touchDown(int id, float x, float y);
  void touchMove(int id, float x, float y);
  void touchUp(int id, float x, float y);
  void keyDown(Key key);

  // This frame's state. A press and a release within one frame are both seen;
  // the pointer is then not held.
  bool pointerPressed() const { return pressed_; }
  bool pointerReleased() const { return released_; }
  bool pointerHeld() const { return primary_ != kNoPointer; }
  // Screen pixels, origin at the lower left; the last known place when idle.
  Vec2 pointerPosition() const { return position_; }
  bool keyPressed(Key key) const { return (keysPressed_ & bit(key)) != 0; }

  void onInput(World& world) override;

 private:
  static constexpr int kNoPointer = -2;
  enum class Kind : std::uint8_t { Down, Move, Up, Key };
  struct Event {
    Kind kind;
    Key key;
    int id;
    float x, y;
  };
  static std::uint32_t bit(Key key) { return 1u << static_cast<unsigned>(key); }
  void apply(const Event& event, float screenHeight);

  std::vector<Event> queue_;
  Vec2 position_;
  int primary_ = kNoPointer;
  std::uint32_t keysPressed_ = 0;
  bool pressed_ = false;
  bool released_ = false;
};

}  // namespace eng
