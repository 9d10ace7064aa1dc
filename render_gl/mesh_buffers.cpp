/*
 * Keeps GL buffers for each mesh, keyed by its address. find compares stamps and runs upload for
 * new or changed data, which checks the mesh, cuts its triangles into runs and fills the buffers;
 * bind and then draw work from what find returned. vertices_ and indices_ are scratch arrays
 * reused between uploads. The destructor deletes buffers, so the GL context must still be current
 * then.
 */
#include "render_gl/mesh_buffers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace render_gl {

namespace {

constexpr std::size_t kMaxIndexedVertices = 65536;  // what 16-bit indices reach
// Triangles per run: few enough that a mesh reaching out of the view (the crowd) sends little
// more than what shows, many enough that testing the runs costs next to nothing.
constexpr std::size_t kRunTriangles = 1024;

bool drawable(const eng::Mesh& mesh) { return !mesh.positions.empty() && mesh.valid(); }

}  // namespace

MeshBuffers::~MeshBuffers() {
  for (auto& [mesh, entry] : entries_) release(entry);
}

const MeshBuffers::Uploaded* MeshBuffers::find(const eng::MeshPtr& mesh) {
  auto [it, added] = entries_.try_emplace(mesh.get());
  Entry& entry = it->second;
  // A new mesh may take a dead one's address before dropGone runs; only the stamp tells them apart
  // here.
  if (added || entry.stamp != mesh->stamp()) {
    entry.owner = mesh;
    entry.stamp = mesh->stamp();
    upload(*mesh, entry);
  }
  // An undrawable mesh keeps its entry, so it is not checked or logged again until its stamp
  // changes.
  return entry.drawable ? &entry.gpu : nullptr;
}

void MeshBuffers::dropGone() {
  for (auto it = entries_.begin(); it != entries_.end();)
    if (it->second.owner.expired()) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
}

void MeshBuffers::upload(const eng::Mesh& mesh, Entry& entry) {
  entry.drawable = drawable(mesh);
  if (!entry.drawable) {
    release(entry);
    eng::Log::warning("render: mesh \"" + mesh.name + "\" has attributes or indices that do not match its " +
                      "positions; not drawn");
    return;
  }
  const auto vertex = [&](std::uint32_t i) {
    return MeshVertex{mesh.positions[i], mesh.normals[i],
                      mesh.colors.empty() ? Rgba8{} : toRgba8(mesh.colors[i])};
  };
  Uploaded& gpu = entry.gpu;
  // 65536 vertices still fit, as the highest index is then 65535.
  gpu.indexed = mesh.positions.size() <= kMaxIndexedVertices;
  splitIntoRuns(mesh, gpu);
  vertices_.clear();
  if (gpu.indexed) {
    for (std::uint32_t i = 0; i < mesh.positions.size(); ++i) vertices_.push_back(vertex(i));
    indices_.assign(mesh.indices.begin(), mesh.indices.end());
  } else {
    // One vertex per index in the same order, so the runs' first and count hold here too.
    for (std::uint32_t i : mesh.indices) vertices_.push_back(vertex(i));
  }
  if (!gpu.vertices) glGenBuffers(1, &gpu.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(MeshVertex)),
               vertices_.data(), GL_STATIC_DRAW);
  ++storageMade_;
  // A mesh that has outgrown 16-bit indices gives its old index buffer back.
  if (!gpu.indexed) {
    if (gpu.indices) glDeleteBuffers(1, &gpu.indices);
    gpu.indices = 0;
    return;
  }
  if (!gpu.indices) glGenBuffers(1, &gpu.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
               indices_.data(), GL_STATIC_DRAW);
  ++storageMade_;
}

void MeshBuffers::splitIntoRuns(const eng::Mesh& mesh, Uploaded& gpu) {
  gpu.runs.clear();
  // A multiple of three, so no triangle is split: 2500 triangles are 7500 indices, in runs of
  // 3072, 3072 and 1356.
  const std::size_t runIndices = kRunTriangles * 3;
  for (std::size_t first = 0; first < mesh.indices.size(); first += runIndices) {
    const std::size_t end = std::min(first + runIndices, mesh.indices.size());
    const eng::Vec3 p0 = mesh.positions[mesh.indices[first]];
    eng::Bounds bounds{p0, p0};
    for (std::size_t i = first; i < end; ++i) bounds.encapsulate(mesh.positions[mesh.indices[i]]);
    gpu.runs.push_back({static_cast<GLsizei>(first), static_cast<GLsizei>(end - first), bounds});
  }
}

void MeshBuffers::release(Entry& entry) {
  Uploaded& gpu = entry.gpu;
  if (gpu.vertices) glDeleteBuffers(1, &gpu.vertices);
  if (gpu.indices) glDeleteBuffers(1, &gpu.indices);
  // Zeroed names make a repeated release do nothing and the next upload generate new buffers.
  gpu = {};
}

void MeshBuffers::bind(const Uploaded& mesh) {
  // Bound first, since attribute pointers refer to the array buffer bound when they are set.
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
  pointAttributes(kMeshLayout, 0);
  if (mesh.indexed) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
}

void MeshBuffers::draw(const Uploaded& mesh, GLsizei first, GLsizei count) {
  // GL takes a byte offset into the index buffer: first 3072 becomes 6144.
  if (mesh.indexed)
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint16_t)));
  else
    glDrawArrays(GL_TRIANGLES, first, count);
}

}  // namespace render_gl
