// A linked GLSL program with its attribute locations bound to a vertex layout.
#pragma once
#include <string>

#include "render_gl/gl.h"
#include "render_gl/vertex_formats.h"

namespace render_gl {

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // Compiles and links; false with *error holding the driver's log.
  bool build(const char* vertexSource, const char* fragmentSource, const VertexLayout& layout,
             std::string* error);
  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  const VertexLayout& layout() const { return *layout_; }

 private:
  GLuint id_ = 0;
  const VertexLayout* layout_ = nullptr;
};

}  // namespace render_gl
