// A renderer bound to one world: made with the game's fonts, and the world's
// Capture frame source for as long as it lives, so the game's own
// screenshots (the trophy share) get the frame as drawn.
#pragma once
#include <memory>
#include <string>

#include "render_gl/renderer.h"

namespace eng {
class World;
}

namespace render_gl {

class RendererFrameSource;

class WorldView {
 public:
  // Needs a current GL context. Null, with *error set, when a font or the renderer fails.
  static std::unique_ptr<WorldView> create(eng::World& world, std::string* error);
  // With an atlas baked beforehand instead of the font files.
  static std::unique_ptr<WorldView> create(eng::World& world, FontAtlas atlas, std::string* error);
  WorldView(const WorldView&) = delete;
  WorldView& operator=(const WorldView&) = delete;
  ~WorldView();

  // Draws the world's frame into the bound framebuffer of the world's screen size.
  void render();
  // The bound framebuffer's pixels at the world's screen size (see Renderer::readPixels).
  bool readPixels(std::vector<std::uint8_t>& rgb) const;
  Renderer& renderer() { return *renderer_; }

 private:
  WorldView(eng::World& world, std::unique_ptr<Renderer> renderer);
  eng::World& world_;
  std::unique_ptr<Renderer> renderer_;
  std::shared_ptr<RendererFrameSource> source_;
};

}  // namespace render_gl
