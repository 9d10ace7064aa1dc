// Particles and trails as soft, camera-facing geometry in one batch: each
// particle is a quad facing the camera, each trail a strip through its
// points, narrowing and fading with age.
#pragma once
#include <vector>

#include "render_gl/batch.h"
#include "render_gl/vertex_formats.h"
#include "render_gl/view.h"

namespace eng {
class World;
class ParticleSystem;
class TrailRenderer;
}  // namespace eng

namespace render_gl {

class EffectsPass {
 public:
  void build(const eng::World& world, const View& view);
  const Batch<EffectVertex>& batch() const { return batch_; }

 private:
  void addParticles(const eng::ParticleSystem& system, const View& view);
  void addTrail(const eng::TrailRenderer& trail, const View& view);

  std::vector<eng::ParticleSystem*> systems_;
  std::vector<eng::TrailRenderer*> trails_;
  std::vector<eng::Vec3> points_;
  std::vector<float> widths_;
  std::vector<eng::Color> colors_;
  Batch<EffectVertex> batch_;
};

}  // namespace render_gl
