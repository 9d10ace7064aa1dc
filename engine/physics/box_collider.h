// A box collider: a box of `size` about `center` in the object's space.
#pragma once
#include "engine/physics/collider.h"

namespace eng {

class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
 public:
  Vec3 center;
  Vec3 size = Vec3::one();

  std::optional<LocalBox> localBox() const override {
    return LocalBox{center, Vec3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)} * 0.5f};
  }
};

}  // namespace eng
