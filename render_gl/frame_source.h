// Hands the Capture module the frame as the renderer draws it: each request
// draws the world now into the bound framebuffer and reads it back, so a
// capture taken at the end of a frame shows that frame.
#pragma once
#include "engine/capture/frame_source.h"

namespace eng {
class World;
}

namespace render_gl {

class Renderer;

class RendererFrameSource : public eng::FrameSource {
 public:
  RendererFrameSource(Renderer& renderer, const eng::World& world) : renderer_(renderer), world_(world) {}
  bool readPixels(int& w, int& h, std::vector<std::uint8_t>& rgb) override;

 private:
  Renderer& renderer_;
  const eng::World& world_;
};

}  // namespace render_gl
