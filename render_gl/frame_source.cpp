/*
 * Renders the world at its own screen size, then reads those same pixels back through the
 * renderer.
 */
#include "render_gl/frame_source.h"

#include "engine/core/world.h"
#include "render_gl/renderer.h"

namespace render_gl {

bool RendererFrameSource::readPixels(int& w, int& h, std::vector<std::uint8_t>& rgb) {
  w = world_.screen().width;
  h = world_.screen().height;
  renderer_.render(world_, w, h);
  return renderer_.readPixels(w, h, rgb);
}

}  // namespace render_gl
