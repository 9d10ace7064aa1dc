/*
 * Copies the camera's state into a View, so later camera moves need a new one; the combined matrix
 * applies view first, then projection.
 */
#include "render_gl/view.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace render_gl {

View View::of(const eng::Camera& camera, float aspect) {
  View v;
  v.viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
  const eng::Object& o = camera.object();
  v.position = o.position();
  v.forward = o.forward();
  v.right = o.right();
  v.up = o.up();
  v.orthographic = camera.orthographic;
  return v;
}

}  // namespace render_gl
