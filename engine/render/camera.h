// A camera component: how the renderer projects the scene, and the mapping
// between world points and screen pixels the game uses for placing things.
//
// Cameras look along their object's forward axis (+z) with +y up. Screen
// points are in pixels from the lower-left corner of world.screen(), with z
// the distance in front of the camera in world units.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Cameras;

class Camera : public ComponentOf<Camera> {
 public:
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  float fieldOfView = 60;      // vertical, in degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0};  // the clear colour
  float depth = 0;                                // cameras draw in increasing depth
  bool markedMain = false;                        // counts as a main camera without the "MainCamera" tag

  // The first active and enabled camera, in scene order, tagged "MainCamera"
  // or marked main; null when there is none. Looks only at the cameras the
  // world's Cameras module holds; without one it walks the scene.
  static Camera* main(const World& world);

  // World to camera space (right-handed, looking down -z, as GL expects).
  // Scale of the camera's object is ignored.
  Mat4 viewMatrix() const;
  // Camera space to clip space for a width / height aspect ratio.
  Mat4 projectionMatrix(float aspect) const;

  Vec3 worldToScreenPoint(Vec3 world) const;
  // The inverse: z of the screen point is the distance in front of the camera.
  Vec3 screenToWorldPoint(Vec3 screen) const;

 protected:
  void attachToWorld() override;
  void detachFromWorld() override;

 private:
  Cameras* registry_ = nullptr;
  // Camera-space half extents of the view at `distance` in front of the camera.
  Vec2 halfExtentsAt(float distance) const;
};

}  // namespace eng
