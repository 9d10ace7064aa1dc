#include "content/shapes.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace content {

eng::Object& makeProp(eng::World& w, const std::string& name, eng::Object* parent, eng::MeshPtr mesh,
                      eng::Color color, eng::Vec3 position, eng::Vec3 eulerDegrees) {
  auto& o = w.createObject(name, parent);
  o.setLocalPosition(position);
  o.setLocalEulerAngles(eulerDegrees);
  o.addComponent<eng::MeshFilter>(std::move(mesh));
  auto material = std::make_shared<eng::Material>();
  material->name = name;
  material->color = color;
  o.addComponent<eng::MeshRenderer>(material);
  return o;
}

}  // namespace content
