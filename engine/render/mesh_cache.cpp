/*
 * Keeps one mesh per key behind a single lock. get() looks up with find(), builds with the lock
 * released, then offers the result to keep().
 */
#include "engine/render/mesh_cache.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace eng::mesh_cache {
namespace {

struct Store {
  std::mutex lock;
  std::unordered_map<std::string, MeshPtr> byKey;
  std::unordered_set<const Mesh*> held;
};

// Never destroyed: meshes handed out stay valid until the process ends.
Store& store() {
  static Store* s = new Store;
  return *s;
}

}  // namespace

MeshPtr find(const MeshKey& key) {
  Store& s = store();
  std::lock_guard guard(s.lock);
  auto it = s.byKey.find(key.bytes());
  return it == s.byKey.end() ? nullptr : it->second;
}

MeshPtr keep(const MeshKey& key, MeshPtr mesh) {
  // Null is not stored, so the next request builds again.
  if (!mesh) return mesh;
  Store& s = store();
  std::lock_guard guard(s.lock);
  // When two threads build the same key, the first mesh stays and the later caller receives it in
  // place of its own.
  auto [it, added] = s.byKey.emplace(key.bytes(), mesh);
  if (added) s.held.insert(mesh.get());
  return it->second;
}

bool holds(const Mesh* mesh) {
  Store& s = store();
  std::lock_guard guard(s.lock);
  return s.held.count(mesh) != 0;
}

std::size_t size() {
  Store& s = store();
  std::lock_guard guard(s.lock);
  return s.byKey.size();
}

}  // namespace eng::mesh_cache
