/*
 * Each batch is copied to the start of two growing GL buffers, then drawn in chunks. Uploading
 * leaves both buffers bound, and the chunk draws depend on that.
 */
#include "render_gl/stream_buffer.h"

#include <algorithm>
#include <cstdint>

namespace render_gl {

StreamBuffer::StreamBuffer() {
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
}

StreamBuffer::~StreamBuffer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

void StreamBuffer::upload(const void* vertices, std::size_t vertexBytes, const void* indices,
                          std::size_t indexBytes) {
  fill(GL_ARRAY_BUFFER, vbo_, vboCapacity_, vertices, vertexBytes);
  fill(GL_ELEMENT_ARRAY_BUFFER, ibo_, iboCapacity_, indices, indexBytes);
}

// Storage grows by half again over what is asked, so a frame a little busier than the last
// does not make it anew.
void StreamBuffer::fill(GLenum target, GLuint buffer, std::size_t& capacity, const void* data,
                        std::size_t bytes) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) {
    // From empty, 1000 bytes make 1500; a later 1600 makes 3000, as doubling outdoes 2400.
    capacity = std::max(bytes + bytes / 2, capacity * 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    ++storageMade_;
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// OpenGL ES 2.0 draws take no base vertex, so the attribute pointers move to the chunk's first
// vertex and its 16-bit indices count from there. The last argument is a byte offset into the
// bound index buffer.
void StreamBuffer::drawChunk(const VertexLayout& layout, std::size_t vertexOffset, std::size_t firstIndex,
                             std::size_t count) {
  pointAttributes(layout, vertexOffset);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint16_t)));
}

}  // namespace render_gl
