/*
 * Rebuilds one batch of camera-facing triangles from the world's active particle systems and
 * trails. A call to build empties the batch, then appends the particles and after them the trails,
 * so trails come later in index order. The view supplies the right and up axes for particle quads
 * and the direction to the eye for trail strips. Lists and batch are members so that their
 * capacity is reused between builds.
 */
#include "render_gl/effects_pass.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace render_gl {

void EffectsPass::build(const eng::World& world, const View& view) {
  batch_.clear();
  systems_.clear();
  trails_.clear();
  world.findComponents(systems_);
  world.findComponents(trails_);
  for (const eng::ParticleSystem* s : systems_)
    if (s->isActiveAndEnabled() && s->particleCount() > 0) addParticles(*s, view);
  for (const eng::TrailRenderer* t : trails_)
    if (t->isActiveAndEnabled()) addTrail(*t, view);
}

void EffectsPass::addParticles(const eng::ParticleSystem& system, const View& view) {
  const eng::Mat4 toWorld = system.simulationToWorld();
  std::size_t left = system.particleCount();
  std::size_t next = 0;
  const auto particles = system.particles();
  // Quads in runs that fit one chunk.
  while (left > 0) {
    // A run holds at most 65535 / 4 = 16383 quads, or 65532 vertices. For 20000 particles the runs
    // are 16383 and 3617.
    const std::size_t run = std::min(left, Batch<EffectVertex>::kMaxChunkVertices / 4);
    // The pointer is good only until the next addVertices, which may reallocate; addTriangle
    // touches the indices alone.
    EffectVertex* v = batch_.addVertices(run * 4);
    for (std::size_t k = 0; k < run; ++k) {
      const eng::Particle& p = particles[next + k];
      const eng::Vec3 c = toWorld.transformPoint(p.position);
      // The size is applied after the transform to world space, so a scale in that matrix moves
      // particles but does not enlarge them.
      const eng::Vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
      const Rgba8 color = toRgba8(p.color);
      // Corners run counter-clockwise from the lower left. The two numbers give the position
      // across the quad from -1 to 1; trails keep the first at 0 and vary only the second.
      v[k * 4 + 0] = {c - r - u, -1, -1, color};
      v[k * 4 + 1] = {c + r - u, 1, -1, color};
      v[k * 4 + 2] = {c + r + u, 1, 1, color};
      v[k * 4 + 3] = {c - r + u, -1, 1, color};
      const auto q = static_cast<std::uint32_t>(k * 4);
      batch_.addTriangle(q, q + 1, q + 2);
      batch_.addTriangle(q, q + 2, q + 3);
    }
    next += run;
    left -= run;
  }
}

void EffectsPass::addTrail(const eng::TrailRenderer& trail, const View& view) {
  points_.clear();
  widths_.clear();
  colors_.clear();
  for (const auto& p : trail.points()) {
    points_.push_back(p.position);
    widths_.push_back(trail.widthAt(p));
    colors_.push_back(trail.colorAt(p));
  }
  // The strip reaches the object itself, at full width.
  const eng::Vec3 head = trail.object().position();
  // A head that nearly coincides with the last point is left out, since the pair would give the
  // strip's end no direction.
  if (trail.emitting && (points_.empty() || eng::distance(points_.back(), head) > 1e-4f)) {
    const eng::TrailRenderer::Point now{head, trail.world().time().time};
    points_.push_back(head);
    widths_.push_back(trail.widthAt(now));
    colors_.push_back(trail.colorAt(now));
  }
  const std::size_t n = points_.size();
  if (n < 2) return;
  const std::size_t maxPoints = Batch<EffectVertex>::kMaxChunkVertices / 2;
  // Neighbouring runs share one point, so no segment is lost between chunks. With 40000 points the
  // first run covers 0 to 32766 and the second starts again at 32766.
  for (std::size_t start = 0; start + 1 < n; start += maxPoints - 1) {
    const std::size_t count = std::min(n - start, maxPoints);
    EffectVertex* v = batch_.addVertices(count * 2);
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t i = start + k;
      // The direction runs from the previous point to the next, or along the single segment at
      // either end. It uses indices into the whole trail, so a point shared by two runs gets the
      // same edges in both and the strip has no gap.
      const eng::Vec3 along = points_[i + 1 < n ? i + 1 : i] - points_[i > 0 ? i - 1 : i];
      eng::Vec3 side = eng::cross(along, view.toEye(points_[i])).normalized() * (widths_[i] * 0.5f);
      const Rgba8 color = toRgba8(colors_[i]);
      v[k * 2] = {points_[i] - side, 0, -1, color};
      v[k * 2 + 1] = {points_[i] + side, 0, 1, color};
      if (k > 0) {
        const auto a = static_cast<std::uint32_t>((k - 1) * 2);
        // Both windings face the camera somewhere along a bending strip; culling is off for effects.
        batch_.addTriangle(a, a + 1, a + 3);
        batch_.addTriangle(a, a + 3, a + 2);
      }
    }
  }
}

}  // namespace render_gl
