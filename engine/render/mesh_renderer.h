// MeshFilter holds the mesh of an object; MeshRenderer draws it with a
// material. The renderer back end walks the scene and draws every active and
// enabled MeshRenderer whose object has a MeshFilter with a mesh.
#pragma once
#include "engine/core/component.h"
#include "engine/render/fresh_on_copy.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

class MeshFilter : public ComponentOf<MeshFilter> {
 public:
  MeshFilter() = default;
  explicit MeshFilter(MeshPtr mesh) : sharedMesh(std::move(mesh)) {}
  MeshPtr sharedMesh;
};

class MeshRenderer : public ComponentOf<MeshRenderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MaterialPtr material) : sharedMaterial_(std::move(material)) {}

  bool castShadows = true;
  bool receiveShadows = true;

  // The material as shared with other renderers; changing it changes them all.
  const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
  void setSharedMaterial(MaterialPtr material);
  // This renderer's own material: on first use a copy of the shared one is
  // made (named "<name> (Instance)") and drawn from then on, so changing it
  // touches no other object. Null when the renderer has no material.
  const MaterialPtr& material();
  // Makes `material` this renderer's own: material() returns it as it is.
  void setMaterial(MaterialPtr material);

 private:
  MaterialPtr sharedMaterial_;
  FreshOnCopy<bool> ownsMaterial_;  // a copied renderer shares what it was copied from
};

}  // namespace eng
