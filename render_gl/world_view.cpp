/*
 * Builds a renderer for a world, draws and reads back at that world's screen size, and lends the
 * world's capture module a frame source. Creation yields null as soon as the atlas or the renderer
 * fails. The destructor withdraws the source through the world, so the world must outlive the
 * view.
 */
#include "render_gl/world_view.h"

#include "engine/capture/capture.h"
#include "engine/core/world.h"
#include "render_gl/font_file.h"
#include "render_gl/frame_source.h"

namespace render_gl {

std::unique_ptr<WorldView> WorldView::create(eng::World& world, std::string* error) {
  std::optional<FontAtlas> atlas = bakeGameAtlas(gameFontPaths(), error);
  if (!atlas) return nullptr;
  return create(world, std::move(*atlas), error);
}

std::unique_ptr<WorldView> WorldView::create(eng::World& world, FontAtlas atlas, std::string* error) {
  std::unique_ptr<Renderer> renderer = Renderer::create(std::move(atlas), error);
  if (!renderer) return nullptr;
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<WorldView>(new WorldView(world, std::move(renderer)));
}

WorldView::WorldView(eng::World& world, std::unique_ptr<Renderer> renderer)
    : world_(world),
      renderer_(std::move(renderer)),
      source_(std::make_shared<RendererFrameSource>(*renderer_, world)) {
  if (auto* capture = world_.findModule<eng::Capture>()) capture->setFrameSource(source_);
}

WorldView::~WorldView() {
  // Runs before the members are destroyed, while the renderer that source_ was built on still
  // exists.
  if (auto* capture = world_.findModule<eng::Capture>()) capture->setFrameSource(nullptr);
}

void WorldView::render() { renderer_->render(world_, world_.screen().width, world_.screen().height); }

bool WorldView::readPixels(std::vector<std::uint8_t>& rgb) const {
  return renderer_->readPixels(world_.screen().width, world_.screen().height, rgb);
}

}  // namespace render_gl
