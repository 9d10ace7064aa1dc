// Meshes made from the same recipe are made once per process and shared. A
// mesh cannot change once built, so every scene load can take the one the
// first load made instead of building the same triangles again.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/render/mesh.h"

namespace eng {

// What a mesh is made from: the recipe's name and its exact parameters as bytes.
class MeshKey {
 public:
  explicit MeshKey(std::string_view recipe) : bytes_(recipe) { bytes_ += '\0'; }
  template <class T>
  MeshKey& add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  MeshKey& addText(std::string_view text) {
    add(text.size());
    bytes_.append(text);
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

namespace mesh_cache {

MeshPtr find(const MeshKey& key);
MeshPtr keep(const MeshKey& key, MeshPtr mesh);
// True for a mesh the cache holds: it lives as long as the process, so its
// address names it for good and can be part of another recipe's key.
bool holds(const Mesh* mesh);
std::size_t size();

// The mesh for key, made by make() the first time the key is asked for.
template <class Make>
MeshPtr get(const MeshKey& key, Make&& make) {
  if (MeshPtr found = find(key)) return found;
  return keep(key, make());
}

}  // namespace mesh_cache
}  // namespace eng
