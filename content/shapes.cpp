/*
 * Puts meshes into the scene as objects: part and makeProp both end in placedMesh, which creates
 * the object, places it and adds its filter and renderer, while paint supplies materials.
 */
#include "content/shapes.h"

#include "engine/render/mesh_renderer.h"

namespace content {

namespace {

// Placement is local to the parent; a null parent leaves the object at the top of the scene.
eng::Object& placedMesh(eng::World& w, eng::Object* parent, const std::string& name, eng::MeshPtr mesh,
                        eng::MaterialPtr material, eng::Vec3 at, eng::Vec3 eulerDegrees, eng::Vec3 scale) {
  auto& o = w.createObject(name, parent);
  o.setLocalPosition(at);
  o.setLocalEulerAngles(eulerDegrees);
  o.setLocalScale(scale);
  o.addComponent<eng::MeshFilter>(std::move(mesh));
  o.addComponent<eng::MeshRenderer>(std::move(material));
  return o;
}

}  // namespace

// Each call makes a new material, so parts share one only when the caller passes the same pointer
// to each.
eng::MaterialPtr paint(const std::string& name, eng::Color color, float shininess, eng::Color emission) {
  auto m = std::make_shared<eng::Material>();
  m->name = name;
  m->color = color;
  m->shininess = shininess;
  m->emission = emission;
  return m;
}

eng::Object& part(eng::World& w, eng::Object& parent, const std::string& name, eng::MeshPtr mesh,
                  eng::MaterialPtr material, eng::Vec3 at, eng::Vec3 eulerDegrees, eng::Vec3 scale) {
  return placedMesh(w, &parent, name, std::move(mesh), std::move(material), at, eulerDegrees, scale);
}

eng::Object& part(eng::World& w, eng::Object& parent, const std::string& name, eng::MeshPtr mesh,
                  eng::MaterialPtr material, eng::Vec3 at, eng::Vec3 eulerDegrees) {
  return placedMesh(w, &parent, name, std::move(mesh), std::move(material), at, eulerDegrees,
                    eng::Vec3::one());
}

// Calls paint for every prop, with its default shininess and black emission, so recolouring one
// prop leaves the others alone.
eng::Object& makeProp(eng::World& w, const std::string& name, eng::Object* parent, eng::MeshPtr mesh,
                      eng::Color color, eng::Vec3 position, eng::Vec3 eulerDegrees) {
  return placedMesh(w, parent, name, std::move(mesh), paint(name, color), position, eulerDegrees,
                    eng::Vec3::one());
}

}  // namespace content
