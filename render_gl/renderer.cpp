/*
 * A frame runs in a fixed order: clear the area, draw the scene if there is a main camera, draw
 * the UI over it, then log glyphs the atlas lacked. The passes turn the world into draws and
 * batches on the CPU, and the stages here set the GL state each of them needs and submit them.
 * That state carries over from stage to stage, so the depth mask and the scissor have to be put
 * back before the next stage or frame relies on them. Statistics start from zero in each render.
 */
#include "render_gl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "render_gl/glyph_set.h"
#include "render_gl/lighting.h"
#include "render_gl/shader_sources.h"

namespace render_gl {

namespace {

// Pads to at least four hex digits: 0xE9 becomes U+00E9, while 0x1F600 keeps its five. Eight
// digits, the prefix and the terminator still fit in the buffer.
std::string codepointName(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(FontAtlas atlas, std::string* error) {
  // The constructor is private, so std::make_unique could not call it. If a program fails to
  // build, the half-made renderer is destroyed on return.
  std::unique_ptr<Renderer> r(new Renderer(std::move(atlas)));
  if (!r->buildPrograms(error)) return nullptr;
  r->uploadAtlas();
  return r;
}

// uiPass_ is given the member, since the parameter has been moved from by then. This relies on
// atlas_ being declared before uiPass_ in the class.
Renderer::Renderer(FontAtlas atlas) : atlas_(std::move(atlas)), uiPass_(atlas_) {}

Renderer::~Renderer() {
  if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
}

bool Renderer::buildPrograms(std::string* error) {
  if (!litMeshes_.build(error) ||
      !effects_.build(shaders::kEffectVertex, shaders::kEffectFragment, kEffectLayout, error) ||
      !ui_.build(shaders::kUiVertex, shaders::kUiFragment, kUiLayout, error))
    return false;
  effectsViewProjection_ = effects_.uniform("uViewProjection");
  uiProjection_ = ui_.uniform("uProjection");
  uiAtlas_ = ui_.uniform("uAtlas");
  return true;
}

void Renderer::uploadAtlas() {
  glGenTextures(1, &atlasTexture_);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // The atlas has one byte per texel and its rows follow each other without padding. With GL's
  // default alignment of 4, a width of 5 would be read as rows 8 bytes apart and the image would
  // shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, atlas_.width(), atlas_.height(), 0, GL_ALPHA, GL_UNSIGNED_BYTE,
               atlas_.texels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Renderer::render(const eng::World& world, int width, int height) {
  stats_ = {};
  const int storageBefore = storageMade();
  // glClear obeys both the depth mask and the scissor, so either one left over from earlier
  // drawing would keep part of the old frame.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  // With an offset origin, the whole framebuffer is blackened first, while the scissor is off. The
  // scissor then confines the second clear to the game's area, which the viewport alone would not
  // do.
  if (originX_ != 0 || originY_ != 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(originX_, originY_, width, height);
  }
  glViewport(originX_, originY_, width, height);
  const eng::Camera* camera = eng::Camera::main(world);
  const eng::Color clear = camera ? camera->backgroundColor : lighting::kEmptyBackground;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera && width > 0 && height > 0) drawScene(world, *camera, width, height);
  drawUi(world, width, height);
  glDisable(GL_SCISSOR_TEST);
  // The buffers count over their whole life, so the difference from the start of the frame gives
  // this frame's share.
  stats_.buffersFilled = storageMade() - storageBefore;
  reportMissingGlyphs();
}

int Renderer::storageMade() const {
  return litMeshes_.storageMade() + effectsBuffer_.storageMade() + uiBuffer_.storageMade();
}

void Renderer::drawScene(const eng::World& world, const eng::Camera& camera, int width, int height) {
  const View view = View::of(camera, static_cast<float>(width) / static_cast<float>(height));
  meshPass_.build(world, view);
  effectsPass_.build(world, view);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  litMeshes_.begin(view);
  drawMeshes(meshPass_.opaque(), width, height);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through surfaces are still tested against the opaque depth but do not write their own, so
  // they cannot hide the effects drawn after them.
  glDepthMask(GL_FALSE);
  drawMeshes(meshPass_.transparent(), width, height);
  litMeshes_.end();
  // The last mesh group may have left a clip's scissor on. Going back to the unclipped group keeps
  // it from cutting the effects and the UI.
  clipTo(meshPass_.groups().front(), width, height);

  glDisable(GL_CULL_FACE);
  effects_.use();
  glUniformMatrix4fv(effectsViewProjection_, 1, GL_FALSE, view.viewProjection.m);
  stats_.drawCalls += effectsBuffer_.draw(effectsPass_.batch(), kEffectLayout);
  glDepthMask(GL_TRUE);
  stats_.triangles += litMeshes_.triangles() + effectsPass_.batch().triangleCount();
}

// Each group's draws under its scissor; the draws come grouped.
void Renderer::drawMeshes(const std::vector<MeshPass::Draw>& draws, int width, int height) {
  const auto& groups = meshPass_.groups();
  // One past the last valid index matches no draw, so the first draw sets its scissor.
  std::size_t group = groups.size();
  for (const MeshPass::Draw& d : draws) {
    if (d.group != group) {
      group = d.group;
      clipTo(groups[group], width, height);
    }
    stats_.drawCalls += litMeshes_.draw(d);
  }
}

// The scissor of a group: its clip inside the game's area, or the whole area.
void Renderer::clipTo(const MeshPass::Group& group, int width, int height) {
  const bool column = originX_ != 0 || originY_ != 0;
  if (!group.clipped) {
    if (column) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(originX_, originY_, width, height);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    return;
  }
  // Rounds and clamps the edges, not the size, so neighbouring clips meet without a gap. In an
  // area 800 wide, a clip at x -20 with width 120 gives edges 0 and 100, thus a scissor 100 wide;
  // a clip wholly outside collapses to zero size and shows nothing.
  const auto clampTo = [](float v, int hi) { return std::clamp(static_cast<int>(std::lround(v)), 0, hi); };
  const int x0 = clampTo(group.clip.x, width), y0 = clampTo(group.clip.y, height);
  const int x1 = clampTo(group.clip.x + group.clip.width, width);
  const int y1 = clampTo(group.clip.y + group.clip.height, height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(originX_ + x0, originY_ + y0, x1 - x0, y1 - y0);
}

void Renderer::drawUi(const eng::World& world, int width, int height) {
  uiPass_.build(world, &missing_);
  if (uiPass_.batch().empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  ui_.use();
  const eng::Mat4 projection =
      eng::Mat4::ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
  glUniformMatrix4fv(uiProjection_, 1, GL_FALSE, projection.m);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glUniform1i(uiAtlas_, 0);
  stats_.drawCalls += uiBuffer_.draw(uiPass_.batch(), kUiLayout);
  stats_.triangles += uiPass_.batch().triangleCount();
}

void Renderer::reportMissingGlyphs() {
  // A glyph can be missing many times and in every frame; reported_ lives as long as the renderer,
  // so each codepoint is logged once.
  for (char32_t c : missing_)
    if (reported_.insert(c).second)
      eng::Log::warning("render: the font atlas has no glyph for " + codepointName(c) +
                        "; add it to kExtraGlyphs");
  missing_.clear();
}

bool Renderer::readPixels(int width, int height, std::vector<std::uint8_t>& rgb) const {
  if (width <= 0 || height <= 0) return false;
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // OpenGL ES 2.0 guarantees reading RGBA bytes but not RGB, so the alpha is dropped in a copy
  // afterwards.
  std::vector<std::uint8_t> rgba(pixels * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(originX_, originY_, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  if (glGetError() != GL_NO_ERROR) return false;
  rgb.resize(pixels * 3);
  for (std::size_t i = 0; i < pixels; ++i) {
    rgb[i * 3] = rgba[i * 4];
    rgb[i * 3 + 1] = rgba[i * 4 + 1];
    rgb[i * 3 + 2] = rgba[i * 4 + 2];
  }
  return true;
}

}  // namespace render_gl
