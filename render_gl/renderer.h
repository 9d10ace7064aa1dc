// Draws a world's frame with OpenGL ES 2.0: the scene through the main camera
// (lit opaque meshes, see-through meshes back to front, then particles and
// trails), then the UI on top. Meshes are drawn one call each from buffers
// uploaded once per mesh; particles, trails and the UI, which change every
// frame, are built on the CPU and streamed through buffers kept between frames.
//
// Needs a current GL context on the calling thread for its whole life.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "render_gl/effects_pass.h"
#include "render_gl/font_atlas.h"
#include "render_gl/lit_meshes.h"
#include "render_gl/mesh_pass.h"
#include "render_gl/program.h"
#include "render_gl/stream_buffer.h"
#include "render_gl/ui_pass.h"

namespace eng {
class World;
class Camera;
}  // namespace eng

namespace render_gl {

struct RenderStats {
  int drawCalls = 0;
  std::size_t triangles = 0;
  int buffersFilled = 0;  // buffer storage made this frame (new or changed meshes, a stream outgrown)
};

class Renderer {
 public:
  // Builds the programs and uploads the atlas (bakeGameAtlas; the web page ships one baked
  // at build time). Null, with *error set, when a shader does not build.
  static std::unique_ptr<Renderer> create(FontAtlas atlas, std::string* error);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Draws into a width x height area of the bound framebuffer at the origin (see setOrigin).
  void render(const eng::World& world, int width, int height);
  // That area's pixels as RGB, rows from the bottom up.
  bool readPixels(int width, int height, std::vector<std::uint8_t>& rgb) const;
  // Where the game's area starts in the bound framebuffer, from the lower left. A window
  // wider than the game shows it in a column; the framebuffer around it is cleared black.
  void setOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
  }

  const RenderStats& stats() const { return stats_; }
  // The last frame's UI batch and where each text's glyphs lie in it.
  const UiPass& uiPass() const { return uiPass_; }
  const FontAtlas& atlas() const { return atlas_; }

 private:
  explicit Renderer(FontAtlas atlas);
  bool buildPrograms(std::string* error);
  void uploadAtlas();
  void drawScene(const eng::World& world, const eng::Camera& camera, int width, int height);
  void drawUi(const eng::World& world, int width, int height);
  void drawMeshes(const std::vector<MeshPass::Draw>& draws, int width, int height);
  void clipTo(const MeshPass::Group& group, int width, int height);
  int storageMade() const;
  void reportMissingGlyphs();

  FontAtlas atlas_;
  GLuint atlasTexture_ = 0;
  LitMeshes litMeshes_;
  Program effects_, ui_;
  // Uniform locations, looked up once (a lookup per frame costs on the web).
  GLint effectsViewProjection_ = -1, uiProjection_ = -1, uiAtlas_ = -1;
  StreamBuffer effectsBuffer_, uiBuffer_;
  MeshPass meshPass_;
  EffectsPass effectsPass_;
  UiPass uiPass_;
  std::vector<char32_t> missing_;
  std::set<char32_t> reported_;
  RenderStats stats_;
  int originX_ = 0, originY_ = 0;
};

}  // namespace render_gl
