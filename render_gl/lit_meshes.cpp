/*
 * Draws meshes through one lit shader program, a frame being begin, a draw per mesh, then end.
 * begin sends the uniforms the frame shares; draw culls the mesh's runs and has prepare send the
 * rest. Buffers, material and winding are sent only when they differ from what bound_, material_
 * and mirrored_ remember, so those three must match the real GL state.
 */
#include "render_gl/lit_meshes.h"

#include "engine/render/material.h"
#include "render_gl/culling.h"
#include "render_gl/lighting.h"
#include "render_gl/shader_sources.h"

namespace render_gl {

namespace {

void setVec3(GLint location, eng::Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }

float unit(std::uint8_t v) { return static_cast<float>(v) / 255.0f; }

// As the 8-bit values the looks were tuned with.
void setRgba8(GLint location, eng::Color c) {
  const Rgba8 q = toRgba8(c);
  glUniform4f(location, unit(q.r), unit(q.g), unit(q.b), unit(q.a));
}

// Maps normals through a transform: the cofactors of its 3x3 part (the inverse
// transpose up to scale), signed so a mirroring transform still gives outward
// normals; column-major, as GL takes it.
struct NormalMatrix {
  float m[9];
  float det;
  explicit NormalMatrix(const eng::Mat4& t) {
    const auto a = [&](int row, int col) { return t.m[col * 4 + row]; };
    // Cyclic rows and columns build the sign in: row 0, column 1 gives a(1,2)a(2,0) -
    // a(1,0)a(2,2), the minor already negated.
    const auto cofactor = [&](int row, int col) {
      const int r0 = (row + 1) % 3, r1 = (row + 2) % 3, c0 = (col + 1) % 3, c1 = (col + 2) % 3;
      return a(r0, c0) * a(r1, c1) - a(r0, c1) * a(r1, c0);
    };
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) m[col * 3 + row] = cofactor(row, col);
    det = a(0, 0) * m[0] + a(0, 1) * m[3] + a(0, 2) * m[6];
    // A scale of (-1, 1, 1) has cofactors (1, -1, -1) on the diagonal and det -1; negated they are
    // (-1, 1, 1), which flips x normals as the mirror does.
    if (det < 0)
      for (float& v : m) v = -v;
  }
};

}  // namespace

bool LitMeshes::build(std::string* error) {
  if (!program_.build(shaders::kLitVertex, shaders::kLitFragment, kMeshLayout, error)) return false;
  const Program& p = program_;
  // Filled by position: the order must match the members of u_.
  u_ = {p.uniform("uViewProjection"),
        p.uniform("uEye"),
        p.uniform("uViewDirection"),
        p.uniform("uOrthographic"),
        p.uniform("uLightDirection"),
        p.uniform("uLightColor"),
        p.uniform("uSkyAmbient"),
        p.uniform("uGroundAmbient"),
        p.uniform("uModel"),
        p.uniform("uNormalMatrix"),
        p.uniform("uColor"),
        p.uniform("uEmission"),
        p.uniform("uRim"),
        p.uniform("uLook")};
  return true;
}

void LitMeshes::begin(const View& view) {
  program_.use();
  viewProjection_ = view.viewProjection;
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, view.viewProjection.m);
  setVec3(u_.eye, view.position);
  setVec3(u_.viewDirection, -view.forward);
  glUniform1f(u_.orthographic, view.orthographic ? 1.0f : 0.0f);
  setVec3(u_.lightDirection, lighting::kTowardLight);
  setVec3(u_.lightColor, lighting::kLightColor);
  setVec3(u_.skyAmbient, lighting::kSkyAmbient);
  setVec3(u_.groundAmbient, lighting::kGroundAmbient);
  // Forgotten so the frame's first draw binds its buffers and sends its material again.
  bound_ = nullptr;
  material_ = nullptr;
  triangles_ = 0;
}

int LitMeshes::draw(const MeshPass::Draw& draw) {
  const int madeBefore = buffers_.storageMade();
  const MeshBuffers::Uploaded* mesh = buffers_.find(*draw.mesh);
  if (buffers_.storageMade() != madeBefore) bound_ = nullptr;  // an upload binds the buffers it fills
  if (!mesh) return 0;
  const eng::Mat4 toClip = viewProjection_ * draw.model;
  int calls = 0;
  // Runs in view, adjacent ones joined into one call.
  GLsizei first = 0, count = 0;
  const auto flush = [&] {
    if (count == 0) return;
    // A mesh wholly out of view never gets here, so it costs no uniforms or binds.
    if (calls++ == 0) prepare(draw, *mesh);
    MeshBuffers::draw(*mesh, first, count);
    triangles_ += static_cast<std::size_t>(count / 3);
    count = 0;
  };
  // With runs of 3072 indices at 0, 3072, 6144 and 9216 and the third out of view, the first two
  // go out as one call of 6144 and the last as a second.
  for (const MeshBuffers::Run& run : mesh->runs) {
    if (outsideView(toClip, run.bounds)) {
      flush();
    } else if (count > 0 && first + count == run.first) {
      count += run.count;
    } else {
      flush();
      first = run.first;
      count = run.count;
    }
  }
  flush();
  return calls;
}

// The uniforms and buffers of a mesh about to be drawn.
void LitMeshes::prepare(const MeshPass::Draw& draw, const MeshBuffers::Uploaded& mesh) {
  const NormalMatrix normals(draw.model);
  glUniformMatrix4fv(u_.model, 1, GL_FALSE, draw.model.m);
  glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, normals.m);
  // Compared by address, so a material must not change between draws that share it.
  if (draw.material != material_) setMaterial(*draw.material);
  // A mirroring transform turns the triangles' winding over.
  if ((normals.det < 0) != mirrored_) {
    mirrored_ = normals.det < 0;
    glFrontFace(mirrored_ ? GL_CW : GL_CCW);
  }
  if (&mesh != bound_) {
    MeshBuffers::bind(mesh);
    bound_ = &mesh;
  }
}

void LitMeshes::setMaterial(const eng::Material& m) {
  material_ = &m;
  setRgba8(u_.color, m.color);
  setRgba8(u_.emission, {m.emission.r, m.emission.g, m.emission.b, m.shininess});
  setRgba8(u_.rim, m.rimColor);
  // Rim power is divided by 16 to fit a byte's 0 to 1 range: 4 goes in as 0.25.
  const Rgba8 look = toRgba8({m.locked ? 1.0f : 0.0f, m.rimPower / 16.0f, 0, 0});
  glUniform2f(u_.look, unit(look.r), unit(look.g));
}

void LitMeshes::end() {
  // begin does not set the winding, so it must be counter-clockwise again here.
  if (mirrored_) glFrontFace(GL_CCW);
  mirrored_ = false;
  // Cleared before dropGone, which may free the entry it points to.
  bound_ = nullptr;
  disableAttributes(kMeshLayout);
  buffers_.dropGone();
}

}  // namespace render_gl
