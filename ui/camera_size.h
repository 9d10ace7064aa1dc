// Fits the main camera to the screen: its zoom, the height of the particle
// holder and the arm's height off play follow the height-to-width ratio.
// Re-applied whenever the screen's size changes.
#pragma once
#include "engine/core/world.h"

namespace eng {
class Camera;
}

namespace ui {

class CameraSize : public eng::ComponentOf<CameraSize> {
 public:
  eng::Ref<eng::Object> particleHolder;
  int _screenWidth = 0;
  int _screenHeight = 0;
  eng::Ref<eng::Camera> _cam;

  void onStart() override;
  void onUpdate() override;
  void Apply();
};

}  // namespace ui
