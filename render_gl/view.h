// What the passes need to know about the camera for one frame.
#pragma once
#include "engine/core/math.h"

namespace eng {
class Camera;
}

namespace render_gl {

struct View {
  eng::Mat4 viewProjection;
  eng::Vec3 position;
  eng::Vec3 forward;  // world direction the camera looks along
  eng::Vec3 right;
  eng::Vec3 up;
  bool orthographic = false;

  static View of(const eng::Camera& camera, float aspect);
  // Distance along the view direction, for sorting.
  float depthOf(eng::Vec3 world) const { return eng::dot(world - position, forward); }
  // The direction from a world point towards the eye.
  eng::Vec3 toEye(eng::Vec3 world) const { return orthographic ? -forward : (position - world).normalized(); }
};

}  // namespace render_gl
