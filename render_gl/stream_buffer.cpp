/*
 * Streams vertices and indices into one pair of GL buffers and draws triangles from them. Upload
 * leaves both buffers bound and the chunk draws rely on that, so upload comes first and disable
 * last. A current GL context is needed from construction to destruction.
 */
#include "render_gl/stream_buffer.h"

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
                          std::size_t indexCount) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint16_t)), indices,
               GL_STREAM_DRAW);
}

// Indices are 16-bit, so one chunk can reach 65536 vertices at most; shifting the attribute
// pointers by vertexOffset lets the next chunk count from zero again.
void StreamBuffer::drawChunk(const VertexLayout& layout, std::size_t vertexOffset, std::size_t firstIndex,
                             std::size_t count) {
  for (int i = 0; i < layout.count; ++i) {
    const Attribute& a = layout.attributes[i];
    // The table index serves as the attribute location, so the program must be linked with the
    // same numbering.
    const auto location = static_cast<GLuint>(i);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, a.size, a.type, a.type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(layout.stride),
                          reinterpret_cast<const void*>(vertexOffset + a.offset));
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint16_t)));
}

void StreamBuffer::disable(const VertexLayout& layout) {
  for (int i = 0; i < layout.count; ++i) glDisableVertexAttribArray(static_cast<GLuint>(i));
}

}  // namespace render_gl
