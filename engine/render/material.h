// How a surface looks. Materials are shared by pointer between renderers;
// copy one (std::make_shared<Material>(*other)) to change a look for a single
// object.
#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace eng {

class Material {
 public:
  std::string name;
  Color color = Color::white();     // base colour; alpha below 1 draws blended
  Color emission = Color::black();  // light the surface gives off, added unlit
  float shininess = 0.3f;           // 0 matte .. 1 mirror-sharp highlight
  // The flat silhouette look of items not yet won: lighting and highlights are
  // dropped and the surface is drawn in `color`, with a rim of `rimColor`
  // brightening the edges that face away from the camera.
  bool locked = false;
  Color rimColor{1, 1, 1, 0.5f};
  float rimPower = 3;  // higher keeps the rim closer to the edge
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
