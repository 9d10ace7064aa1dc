// Collects the shown mesh renderers into two lists of draws: opaque surfaces
// front to back (so hidden pixels are rejected early), and see-through ones
// (colour alpha below 1) back to front. Meshes under a screen clip form a group
// of their own per clip; each list is ordered by group first, the unclipped
// group leading.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/ui/rect.h"
#include "render_gl/view.h"

namespace eng {
class World;
class MeshRenderer;
class Material;
}  // namespace eng

namespace render_gl {

class MeshPass {
 public:
  struct Group {
    bool clipped = false;
    eng::ui::Rect clip;  // screen pixels from the lower left
  };
  // One mesh drawn with its object's transform and material. The pointers are
  // into the world's components and hold only until the world next changes.
  struct Draw {
    const eng::MeshPtr* mesh;
    const eng::Material* material;
    eng::Mat4 model;
    float depth;
    std::uint32_t group;
    std::uint32_t order;  // the renderer's place in the scene, which breaks ties in depth
  };

  void build(const eng::World& world, const View& view);

  const std::vector<Draw>& opaque() const { return opaque_; }
  const std::vector<Draw>& transparent() const { return transparent_; }
  // The unclipped group first, then one per screen clip in use this frame.
  const std::vector<Group>& groups() const { return groups_; }

 private:
  std::uint32_t groupFor(const eng::ui::Rect* clip);

  std::vector<eng::MeshRenderer*> renderers_;
  std::vector<Draw> opaque_, transparent_;
  std::vector<Group> groups_;
};

}  // namespace render_gl
