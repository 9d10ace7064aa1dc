// One shout for a run of plain bills: each bill adds its amount to the shout
// still showing, which counts up to the new total over the pile where the
// bills went and starts its life again; when it has faded, the next bill
// begins a new one. Chain, near-miss and bonus shouts keep shouting alone.
#pragma once
#include "engine/core/world.h"

namespace run {

class ShoutTally : public eng::ComponentOf<ShoutTally> {
 public:
  // How quickly the shown amount eases to the total (per second; at least 1 a frame).
  float countRate = 12;

  // Adds to the shout still showing; false when there is none.
  bool add(int amount);
  // A new tally on a fresh shout's text object, which already shows `amount`.
  void start(eng::Object& shoutText, int amount);
  eng::Object* shout() const { return text_.get(); }
  void onUpdate() override;

 private:
  eng::Ref<eng::Object> text_;
  int total_ = 0;
  int shown_ = 0;
};

}  // namespace run
