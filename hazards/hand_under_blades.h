// What the blades and the bonus bills ask of the hand under the guillotine; the run implements it
// and offers it through the session.
#pragma once

namespace hazards {

class HandUnderBlades {
 public:
  virtual ~HandUnderBlades() = default;

  // Cut where a blade struck (dist: hand z minus blade z).
  virtual void Cut(float dist) = 0;
  // Stunned by a stunning boss.
  virtual void StunPlayer() = 0;
  // Bonus bills on the stack.
  virtual void SetDiscoBucks(bool disco) = 0;
};

}  // namespace hazards
