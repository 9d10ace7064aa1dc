// Named assets: content registers them by name and type at start-up, and
// code loads them by the same name (the publisher kit's settings, say).
// A name may be used once per type; a missing one loads as null.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/module.h"

namespace eng {

class Resources : public Module {
 public:
  // Registers (or replaces) the asset of type T called `name`.
  template <class T>
  void add(std::string name, std::shared_ptr<T> asset) {
    byType_[typeid(T)][std::move(name)] = std::move(asset);
  }
  template <class T>
  std::shared_ptr<T> load(std::string_view name) const {
    return std::static_pointer_cast<T>(find(typeid(T), name));
  }
  template <class T>
  bool contains(std::string_view name) const {
    return find(typeid(T), name) != nullptr;
  }

 private:
  std::shared_ptr<void> find(std::type_index type, std::string_view name) const;

  using Named = std::map<std::string, std::shared_ptr<void>, std::less<>>;
  std::unordered_map<std::type_index, Named> byType_;
};

}  // namespace eng
