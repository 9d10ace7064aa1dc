// Collects the shown mesh renderers into two batches of world-space lit
// vertices: opaque surfaces front to back (so hidden pixels are rejected
// early), and see-through ones (colour alpha below 1) back to front.
#pragma once
#include <vector>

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
  void build(const eng::World& world, const View& view);

  const Batch<LitVertex>& opaque() const { return opaque_; }
  const Batch<LitVertex>& transparent() const { return transparent_; }

 private:
  struct Item {
    const eng::Mesh* mesh;
    const eng::Material* material;
    eng::Mat4 model;
    float depth;
  };
  static void append(const Item& item, Batch<LitVertex>& batch);

  std::vector<eng::MeshRenderer*> renderers_;
  std::vector<Item> opaqueItems_, transparentItems_;
  Batch<LitVertex> opaque_, transparent_;
};

}  // namespace render_gl
