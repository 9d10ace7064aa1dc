#include "render_gl/mesh_pass.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_clip.h"

namespace render_gl {

namespace {

// Maps normals through a transform: the cofactors of its 3x3 part (the
// inverse transpose up to scale), signed so a mirroring transform still
// gives outward normals.
struct NormalMatrix {
  float m[9];
  explicit NormalMatrix(const eng::Mat4& t) {
    const auto a = [&](int row, int col) { return t.m[col * 4 + row]; };
    m[0] = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    m[1] = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    m[2] = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    m[3] = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
    m[4] = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
    m[5] = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
    m[6] = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    m[7] = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
    m[8] = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    det = a(0, 0) * m[0] + a(0, 1) * m[1] + a(0, 2) * m[2];
    if (det < 0)
      for (float& v : m) v = -v;
  }
  // m[row * 3 + col] holds cofactor (row, col); normals map through the cofactor matrix itself.
  eng::Vec3 apply(eng::Vec3 n) const {
    return eng::Vec3{m[0] * n.x + m[1] * n.y + m[2] * n.z, m[3] * n.x + m[4] * n.y + m[5] * n.z,
                     m[6] * n.x + m[7] * n.y + m[8] * n.z}
        .normalized();
  }
  float det = 1;
};

bool drawable(const eng::Mesh& mesh) {
  return !mesh.positions.empty() && mesh.normals.size() == mesh.positions.size() &&
         (mesh.colors.empty() || mesh.colors.size() == mesh.positions.size()) && mesh.indices.size() % 3 == 0;
}

eng::Color times(eng::Color a, eng::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

std::size_t MeshPass::groupFor(const eng::ui::Rect* clip) {
  for (std::size_t g = 0; g < used_; ++g)
    if (groups_[g].clipped == (clip != nullptr) && (!clip || groups_[g].clip == *clip)) return g;
  if (used_ == groups_.size()) groups_.emplace_back();
  Group& group = groups_[used_];
  group.clipped = clip != nullptr;
  group.clip = clip ? *clip : eng::ui::Rect{};
  group.opaque.clear();
  group.transparent.clear();
  return used_++;
}

std::size_t MeshPass::triangleCount() const {
  std::size_t n = 0;
  for (std::size_t g = 0; g < used_; ++g)
    n += groups_[g].opaque.triangleCount() + groups_[g].transparent.triangleCount();
  return n;
}

void MeshPass::build(const eng::World& world, const View& view) {
  used_ = 0;
  groupFor(nullptr);
  opaqueItems_.clear();
  transparentItems_.clear();
  renderers_.clear();
  world.findComponents(renderers_);
  for (eng::MeshRenderer* r : renderers_) {
    if (!r->isActiveAndEnabled() || !r->sharedMaterial()) continue;
    const auto* filter = r->getComponent<eng::MeshFilter>();
    if (!filter || !filter->sharedMesh || !drawable(*filter->sharedMesh)) continue;
    const eng::Mesh& mesh = *filter->sharedMesh;
    const eng::Material& material = *r->sharedMaterial();
    const eng::Mat4 model = r->object().localToWorld();
    const float depth = view.depthOf(model.transformPoint(mesh.bounds.center()));
    const eng::ScreenClip* clip = eng::ScreenClip::of(r->object());
    const std::size_t group = groupFor(clip ? &clip->rect : nullptr);
    (material.color.a < 1 ? transparentItems_ : opaqueItems_)
        .push_back({&mesh, &material, model, depth, group});
  }
  std::stable_sort(opaqueItems_.begin(), opaqueItems_.end(),
                   [](const Item& a, const Item& b) { return a.depth < b.depth; });
  std::stable_sort(transparentItems_.begin(), transparentItems_.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });
  for (const Item& item : opaqueItems_) append(item, groups_[item.group].opaque);
  for (const Item& item : transparentItems_) append(item, groups_[item.group].transparent);
}

void MeshPass::append(const Item& item, Batch<LitVertex>& batch) {
  const eng::Mesh& mesh = *item.mesh;
  const eng::Material& mat = *item.material;
  const NormalMatrix normals(item.model);
  LitVertex base;
  base.emission = toRgba8({mat.emission.r, mat.emission.g, mat.emission.b, mat.shininess});
  base.rim = toRgba8(mat.rimColor);
  base.look = toRgba8({mat.locked ? 1.0f : 0.0f, mat.rimPower / 16.0f, 0, 0});
  const bool mirrored = normals.det < 0;
  const std::size_t n = mesh.positions.size();
  const bool shared = n <= Batch<LitVertex>::kMaxChunkVertices;

  const auto vertex = [&](std::uint32_t i) {
    LitVertex v = base;
    v.position = item.model.transformPoint(mesh.positions[i]);
    v.normal = normals.apply(mesh.normals[i]);
    v.color = toRgba8(mesh.colors.empty() ? mat.color : times(mat.color, mesh.colors[i]));
    return v;
  };
  for (std::uint32_t index : mesh.indices)
    if (index >= n) {
      eng::Log::warning("render: mesh \"" + mesh.name + "\" has an index out of range; not drawn");
      return;
    }
  if (shared) {
    LitVertex* out = batch.addVertices(n);
    for (std::uint32_t i = 0; i < n; ++i) out[i] = vertex(i);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
      if (mirrored)
        batch.addTriangle(a, c, b);
      else
        batch.addTriangle(a, b, c);
    }
    return;
  }
  // Too many vertices for 16-bit indices: each triangle gets its own three.
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    LitVertex* out = batch.addVertices(3);
    for (int k = 0; k < 3; ++k) out[k] = vertex(mesh.indices[t + static_cast<std::size_t>(k)]);
    if (mirrored)
      batch.addTriangle(0, 2, 1);
    else
      batch.addTriangle(0, 1, 2);
  }
}

}  // namespace render_gl
