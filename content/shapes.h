// Scene props built from primitives with a colour.
#pragma once
#include <string>

#include "engine/core/world.h"
#include "engine/render/mesh.h"

namespace content {

eng::Object& makeProp(eng::World& w, const std::string& name, eng::Object* parent, eng::MeshPtr mesh,
                      eng::Color color, eng::Vec3 position = {}, eng::Vec3 eulerDegrees = {});

}  // namespace content
