/*
 * Switches a renderer between a shared material and its own, with a flag recording which one it
 * holds.
 */
#include "engine/render/mesh_renderer.h"

namespace eng {

void MeshRenderer::setSharedMaterial(MaterialPtr material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_.value = false;
}

void MeshRenderer::setMaterial(MaterialPtr material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_.value = sharedMaterial_ != nullptr;
}

const MaterialPtr& MeshRenderer::material() {
  if (sharedMaterial_ && !ownsMaterial_.value) {
    auto instance = std::make_shared<Material>(*sharedMaterial_);
    instance->name += " (Instance)";
    // Sets the ownership flag, so later calls return this copy instead of making another.
    setMaterial(std::move(instance));
  }
  return sharedMaterial_;
}

}  // namespace eng
