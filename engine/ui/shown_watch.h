// A set of screens or panels watched for being on show: ones held by
// reference, and ones made only while they show, found by name among the
// scene's roots (asked every frame, so it never walks the whole scene).
#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace eng::ui {

struct ShownWatch {
  std::vector<Ref<Object>> objects;
  std::vector<std::string> names;

  bool anyShown(const World& world) const {
    for (const auto& o : objects)
      if (o && o->activeInHierarchy()) return true;
    for (const Object* root : world.roots())
      if (root->activeInHierarchy())
        for (const auto& name : names)
          if (root->name() == name) return true;
    return false;
  }
};

}  // namespace eng::ui
