// Lets a component expose named float values to animation clips (a text's
// alpha, an image's fill, ...). The component derives from this beside its
// component base; a clip's property track on its object calls it every frame.
#pragma once
#include <string_view>

namespace eng {

class AnimatedProperties {
 public:
  // Returns false when the component has no property of that name.
  virtual bool setAnimatedProperty(std::string_view name, float value) = 0;

 protected:
  ~AnimatedProperties() = default;
};

}  // namespace eng
