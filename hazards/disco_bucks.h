// The bonus object: when the hand touches it, every banknote still on the
// stack turns disco. It hides for 2 s after each touch.
#pragma once
#include "engine/core/world.h"

namespace eng {
class Collider;
class MeshRenderer;
}  // namespace eng

namespace hazards {

class DiscoBucks : public eng::ComponentOf<DiscoBucks> {
 public:
  static constexpr float kHiddenSeconds = 2;

  eng::Ref<eng::MeshRenderer> _mr;
  eng::Ref<eng::MeshRenderer> _joinerMr;

  void onCreate() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine showAgain();
};

}  // namespace hazards
