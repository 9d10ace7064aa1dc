// A collider shaped by a mesh's vertices. It collides as the mesh's bounding
// box in the object's space, which suits the flat, boxy models of the game;
// `convex` is kept for the scene data and changes nothing.
#pragma once
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace eng {

using SharedVertices = std::shared_ptr<const std::vector<Vec3>>;

class MeshCollider final : public ComponentOf<MeshCollider, Collider> {
 public:
  bool convex = false;

  void setSharedMesh(SharedVertices vertices);
  const SharedVertices& sharedMesh() const { return mesh_; }
  std::optional<LocalBox> localBox() const override { return box_; }

 private:
  SharedVertices mesh_;
  std::optional<LocalBox> box_;
};

}  // namespace eng
