// Keeps a UI element over a point of the 3D scene as the main camera sees it:
// the trophy room's tile buttons sit over their tiles whatever the screen size.
// The element's parent must cover the whole screen.
#pragma once
#include "engine/core/world.h"

namespace eng {
class Camera;
}

namespace progression {

class ScreenAnchor : public eng::ComponentOf<ScreenAnchor> {
 public:
  eng::Ref<eng::Object> space;  // the point is in this object's local space (world space when empty)
  eng::Vec3 localPoint;

  void onEnable() override { follow(); }
  void onLateUpdate() override { follow(); }
  void follow();

 private:
  eng::Ref<eng::Camera> camera_;
};

}  // namespace progression
