// Scene props and model parts built from primitives: a mesh with a material,
// placed under a parent.
#pragma once
#include <string>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace content {

// A material of its own, named for its part.
eng::MaterialPtr paint(const std::string& name, eng::Color color, float shininess = 0.3f,
                       eng::Color emission = eng::Color::black());
// One part of a model: a mesh under a parent, placed, turned and scaled.
eng::Object& part(eng::World& w, eng::Object& parent, const std::string& name, eng::MeshPtr mesh,
                  eng::MaterialPtr material, eng::Vec3 at, eng::Vec3 eulerDegrees, eng::Vec3 scale);
// The same at its natural size (the usual case: no scale to pass at every call).
eng::Object& part(eng::World& w, eng::Object& parent, const std::string& name, eng::MeshPtr mesh,
                  eng::MaterialPtr material, eng::Vec3 at = {}, eng::Vec3 eulerDegrees = {});
// A prop in a plain colour, under a parent or at the top of the scene.
eng::Object& makeProp(eng::World& w, const std::string& name, eng::Object* parent, eng::MeshPtr mesh,
                      eng::Color color, eng::Vec3 position = {}, eng::Vec3 eulerDegrees = {});

}  // namespace content
