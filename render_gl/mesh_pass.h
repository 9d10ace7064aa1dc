// Collects the shown mesh renderers into two batches of world-space lit
// vertices: opaque surfaces front to back (so hidden pixels are rejected
// early), and see-through ones (colour alpha below 1) back to front. Meshes
// under a screen clip go to a pair of batches of their own per clip.
#pragma once
#include <vector>

#include "engine/ui/rect.h"
#include "render_gl/batch.h"
#include "render_gl/vertex_formats.h"
#include "render_gl/view.h"

namespace eng {
class World;
class MeshRenderer;
class Mesh;
class Material;
}  // namespace eng

namespace render_gl {

class MeshPass {
 public:
  struct Group {
    bool clipped = false;
    eng::ui::Rect clip;  // screen pixels from the lower left
    Batch<LitVertex> opaque, transparent;
  };

  void build(const eng::World& world, const View& view);

  // The unclipped meshes.
  const Batch<LitVertex>& opaque() const { return groups_.front().opaque; }
  const Batch<LitVertex>& transparent() const { return groups_.front().transparent; }
  // The unclipped group first, then one per screen clip in use this frame.
  const std::vector<Group>& groups() const { return groups_; }
  std::size_t groupCount() const { return used_; }
  std::size_t triangleCount() const;

 private:
  struct Item {
    const eng::Mesh* mesh;
    const eng::Material* material;
    eng::Mat4 model;
    float depth;
    std::size_t group;
  };
  static void append(const Item& item, Batch<LitVertex>& batch);
  std::size_t groupFor(const eng::ui::Rect* clip);

  std::vector<eng::MeshRenderer*> renderers_;
  std::vector<Item> opaqueItems_, transparentItems_;
  std::vector<Group> groups_;  // kept between frames so their buffers are reused
  std::size_t used_ = 0;
};

}  // namespace render_gl
