// Gives a model a collider of its own shape at start: the mesh of its mesh
// filter goes to its mesh collider (added when missing). Without a mesh it
// does nothing.
#pragma once
#include "engine/core/world.h"

namespace ui {

class AddMeshCollider : public eng::ComponentOf<AddMeshCollider> {
 public:
  void onStart() override;
};

}  // namespace ui
