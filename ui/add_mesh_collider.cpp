#include "ui/add_mesh_collider.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace ui {

void AddMeshCollider::onStart() {
  auto* filter = getComponent<eng::MeshFilter>();
  const eng::MeshPtr mesh = filter ? filter->sharedMesh : nullptr;
  if (!mesh) return;
  auto* collider = getComponent<eng::MeshCollider>();
  if (!collider) collider = &object().addComponent<eng::MeshCollider>();
  // The collider shares the mesh's vertices; the mesh lives as long as either holds it.
  collider->setSharedMesh(eng::SharedVertices(mesh, &mesh->positions));
}

}  // namespace ui
