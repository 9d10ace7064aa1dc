// The GPU copy of each mesh drawn: its vertices in the mesh's own space and its
// indices, uploaded into buffers of its own the first time it is drawn and kept
// while the mesh lives. A mesh whose data changed (a new stamp) is uploaded
// again; the buffers of meshes nobody holds any more are freed. A large mesh's
// triangles are also taken in runs, in their own order, each with its bounds,
// so the parts of it outside the view need not be drawn.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"
#include "render_gl/gl.h"
#include "render_gl/vertex_formats.h"

namespace render_gl {

class MeshBuffers {
 public:
  // Consecutive triangles: `count` indices from `first` (or vertices, for a mesh drawn without indices).
  struct Run {
    GLsizei first = 0, count = 0;
    eng::Bounds bounds;
  };
  struct Uploaded {
    GLuint vertices = 0, indices = 0;
    // A mesh with more vertices than 16-bit indices reach is uploaded one
    // vertex per triangle corner and drawn without indices.
    bool indexed = true;
    std::vector<Run> runs;
  };

  MeshBuffers() = default;
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;
  ~MeshBuffers();

  // The mesh's buffers, uploaded when it is new or changed (which leaves them
  // bound, and storageMade() higher). Null for a mesh that
  // cannot be drawn (attributes that do not match its positions, an index out of
  // range), which the log names once.
  const Uploaded* find(const eng::MeshPtr& mesh);
  // Frees the buffers of meshes that no longer exist.
  void dropGone();
  // Points the mesh layout's attributes at the mesh's buffers.
  static void bind(const Uploaded& mesh);
  // Draws `count` indices (or vertices) of the bound mesh from `first`, with the program in use.
  static void draw(const Uploaded& mesh, GLsizei first, GLsizei count);

  // Times buffer storage was made (uploads), since these buffers were.
  int storageMade() const { return storageMade_; }

 private:
  struct Entry {
    std::weak_ptr<const eng::Mesh> owner;
    std::uint64_t stamp = 0;
    bool drawable = false;
    Uploaded gpu;
  };
  void upload(const eng::Mesh& mesh, Entry& entry);
  static void splitIntoRuns(const eng::Mesh& mesh, Uploaded& gpu);
  static void release(Entry& entry);

  std::unordered_map<const eng::Mesh*, Entry> entries_;
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint16_t> indices_;
  int storageMade_ = 0;
};

}  // namespace render_gl
