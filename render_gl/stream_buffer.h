// The GL buffers one pass streams its batch through each frame, and its draw:
// one upload of vertices and indices into storage kept between frames (made
// anew only when a frame needs more than it holds), then one draw call per chunk.
#pragma once
#include <cstddef>

#include "render_gl/batch.h"
#include "render_gl/gl.h"
#include "render_gl/vertex_formats.h"

namespace render_gl {

class StreamBuffer {
 public:
  StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;
  ~StreamBuffer();

  // Uploads and draws every chunk with the bound program; returns the draw calls made.
  template <class V>
  int draw(const Batch<V>& batch, const VertexLayout& layout) {
    if (batch.empty()) return 0;
    upload(batch.vertices().data(), batch.vertices().size() * sizeof(V), batch.indices().data(),
           batch.indices().size() * sizeof(std::uint16_t));
    int calls = 0;
    for (const Chunk& c : batch.chunks()) {
      if (c.indexCount == 0) continue;
      drawChunk(layout, c.baseVertex * sizeof(V), c.firstIndex, c.indexCount);
      ++calls;
    }
    disableAttributes(layout);
    return calls;
  }

  // Times the buffers' storage was made, since this buffer was.
  int storageMade() const { return storageMade_; }

 private:
  void upload(const void* vertices, std::size_t vertexBytes, const void* indices, std::size_t indexBytes);
  void fill(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes);
  static void drawChunk(const VertexLayout& layout, std::size_t vertexOffset, std::size_t firstIndex,
                        std::size_t count);

  GLuint vbo_ = 0, ibo_ = 0;
  std::size_t vboCapacity_ = 0, iboCapacity_ = 0;
  int storageMade_ = 0;
};

}  // namespace render_gl
