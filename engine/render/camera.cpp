/*
 * Picks the main camera and converts between world, camera and screen space. Attached cameras
 * register with the world's Cameras module, which main() searches before falling back on a scene
 * walk. Both point conversions share halfExtentsAt(), so they agree on the view's size at a given
 * depth.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/cameras.h"

namespace eng {

namespace {

bool isMain(const Camera& camera) {
  return camera.isActiveAndEnabled() && (camera.markedMain || camera.object().tag() == "MainCamera");
}

// Depth first: an object's own cameras come before its children's, and an inactive object rules
// out its whole subtree.
Camera* firstMainIn(const Object& object) {
  if (!object.activeInHierarchy()) return nullptr;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    auto* camera = dynamic_cast<Camera*>(object.componentAt(i));
    if (camera && isMain(*camera)) return camera;
  }
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (Camera* found = firstMainIn(*object.child(i))) return found;
  return nullptr;
}

Camera* mainInSceneOrder(const World& world) {
  for (Object* root : world.roots())
    if (Camera* found = firstMainIn(*root)) return found;
  return nullptr;
}

// Mirrors z: the scene's axes are left-handed, GL's camera space right-handed.
Mat4 mirrorZ(Mat4 m) {
  // Element 2 of each column is the z row, so a point 5 units in front ends up at z = -5.
  for (int column = 0; column < 4; ++column) m.m[column * 4 + 2] = -m.m[column * 4 + 2];
  return m;
}

}  // namespace

Camera* Camera::main(const World& world) {
  if (const Cameras* cameras = world.findModule<Cameras>()) {
    Camera* only = nullptr;
    for (Camera* camera : cameras->all()) {
      if (!isMain(*camera)) continue;
      // The module lists cameras in the order they were added, which need not be scene order.
      if (only) return mainInSceneOrder(world);  // several: the scene's order decides
      only = camera;
    }
    return only;
  }
  return mainInSceneOrder(world);
}

void Camera::attachToWorld() {
  // Kept so that detaching unregisters from the same module; null when the world has none.
  registry_ = world().findModule<Cameras>();
  if (registry_) registry_->add(*this);
}

void Camera::detachFromWorld() {
  if (registry_) registry_->remove(*this);
  registry_ = nullptr;
}

Mat4 Camera::viewMatrix() const {
  const Object& o = object();
  return mirrorZ(Mat4::trs(o.position(), o.rotation(), Vec3::one()).inverseAffine());
}

Mat4 Camera::projectionMatrix(float aspect) const {
  if (!orthographic) return Mat4::perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
  const float h = orthographicSize, w = orthographicSize * aspect;
  return Mat4::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Vec2 Camera::halfExtentsAt(float distance) const {
  // In perspective the extent grows with distance: 60 degrees at distance 10 gives 10 * tan(30°),
  // about 5.77. Orthographic views ignore distance.
  const float h = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDeg2Rad * 0.5f);
  return {h * world().screen().aspect(), h};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
  const Object& o = object();
  const Vec3 local = o.rotation().inverse() * (point - o.position());
  const Vec2 half = halfExtentsAt(local.z);
  const Screen& screen = world().screen();
  // In perspective the extents are 0 at the camera's own plane; such points map to the screen
  // centre instead of dividing by zero.
  const float nx = half.x != 0 ? local.x / half.x : 0, ny = half.y != 0 ? local.y / half.y : 0;
  // Maps -1..1 to 0..size: nx = 0.5 on a screen 800 wide gives x = 600.
  return {(nx + 1) * 0.5f * static_cast<float>(screen.width),
          (ny + 1) * 0.5f * static_cast<float>(screen.height), local.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  const Screen& s = world().screen();
  const Vec2 half = halfExtentsAt(screen.z);
  // Undoes that mapping: 600 of 800 gives 0.5. A screen without width counts as its centre.
  const float nx = s.width > 0 ? screen.x / static_cast<float>(s.width) * 2 - 1 : 0;
  const float ny = s.height > 0 ? screen.y / static_cast<float>(s.height) * 2 - 1 : 0;
  const Object& o = object();
  return o.position() + o.rotation() * Vec3{nx * half.x, ny * half.y, screen.z};
}

}  // namespace eng
