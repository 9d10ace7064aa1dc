// GLSL ES 1.00 sources of the renderer's three programs.
#pragma once

namespace render_gl::shaders {

// Lit meshes, from their own space through a model matrix, with the material
// in uniforms: per-vertex directional light over a sky/ground ambient, a soft
// highlight, emission, and the locked look (flat colour with a rim).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Particles and trails: vertex colour with a soft round edge.
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;
// UI: vertex colour times the font atlas read as a distance field, cut at the vertex's edge value.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace render_gl::shaders
