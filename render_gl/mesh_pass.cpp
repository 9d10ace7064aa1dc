/*
 * Each build walks the world's mesh renderers once, turns those with something to draw into draws
 * that carry a view depth and a clip group, then sorts the two lists. A draw's group is an index
 * into groups_, so draws and groups belong together only when they come from the same build. The
 * lists are cleared rather than replaced, which keeps their memory for the next frame.
 */
#include "render_gl/mesh_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_clip.h"

namespace render_gl {

// Reuses the group whose rectangle is equal, so objects under different clips of the same area
// share one scissor.
std::uint32_t MeshPass::groupFor(const eng::ui::Rect* clip) {
  for (std::size_t g = 0; g < groups_.size(); ++g)
    if (groups_[g].clipped == (clip != nullptr) && (!clip || groups_[g].clip == *clip))
      return static_cast<std::uint32_t>(g);
  groups_.push_back({clip != nullptr, clip ? *clip : eng::ui::Rect{}});
  return static_cast<std::uint32_t>(groups_.size() - 1);
}

void MeshPass::build(const eng::World& world, const View& view) {
  groups_.clear();
  // Claims index 0 for the unclipped group before a renderer is looked at, so groups().front()
  // exists even in an empty scene.
  groupFor(nullptr);
  opaque_.clear();
  transparent_.clear();
  renderers_.clear();
  world.findComponents(renderers_);
  std::uint32_t order = 0;
  for (eng::MeshRenderer* r : renderers_) {
    if (!r->isActiveAndEnabled() || !r->sharedMaterial()) continue;
    const auto* filter = r->getComponent<eng::MeshFilter>();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->positions.empty()) continue;
    const eng::Material& material = *r->sharedMaterial();
    const eng::Mat4 model = r->object().localToWorld();
    float depth = view.depthOf(model.transformPoint(filter->sharedMesh->bounds.center()));
    if (std::isnan(depth)) depth = 0;  // the sorts below need depths that compare
    const eng::ScreenClip* clip = eng::ScreenClip::of(r->object());
    const std::uint32_t group = groupFor(clip ? &clip->rect : nullptr);
    (material.color.a < 1 ? transparent_ : opaque_)
        .push_back({&filter->sharedMesh, &material, model, depth, group, order++});
  }
  // Orders in place, without the buffer a stable sort would take; the scene order breaks ties.
  std::sort(opaque_.begin(), opaque_.end(), [](const Draw& a, const Draw& b) {
    if (a.group != b.group) return a.group < b.group;
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  std::sort(transparent_.begin(), transparent_.end(), [](const Draw& a, const Draw& b) {
    if (a.group != b.group) return a.group < b.group;
    return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
  });
}

}  // namespace render_gl
