// Draws meshes lit, from their uploaded buffers: per draw the object's
// transform and its material reach the shader as uniforms, and the mesh's
// buffers are bound unless the previous draw used the same ones. Runs of a
// mesh's triangles that lie outside the view are left out.
#pragma once
#include <string>

#include "render_gl/mesh_buffers.h"
#include "render_gl/mesh_pass.h"
#include "render_gl/program.h"
#include "render_gl/view.h"

namespace render_gl {

class LitMeshes {
 public:
  bool build(std::string* error);
  // Uses the program and sets what holds for the whole frame.
  void begin(const View& view);
  // Draws what of one mesh is in view; the draw calls it took.
  int draw(const MeshPass::Draw& draw);
  // Leaves the state as the other passes expect it, and frees the buffers of meshes gone.
  void end();

  std::size_t triangles() const { return triangles_; }
  int storageMade() const { return buffers_.storageMade(); }

 private:
  void prepare(const MeshPass::Draw& draw, const MeshBuffers::Uploaded& mesh);
  void setMaterial(const eng::Material& material);

  Program program_;
  // Looked up once (a lookup per frame costs on the web).
  struct {
    GLint viewProjection, eye, viewDirection, orthographic, lightDirection, lightColor, skyAmbient,
        groundAmbient, model, normalMatrix, color, emission, rim, look;
  } u_{};
  MeshBuffers buffers_;
  eng::Mat4 viewProjection_;
  const MeshBuffers::Uploaded* bound_ = nullptr;
  const eng::Material* material_ = nullptr;
  bool mirrored_ = false;
  std::size_t triangles_ = 0;
};

}  // namespace render_gl
