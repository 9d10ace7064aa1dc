// The vertex layouts of the three shaders, and how GL reads each field.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"

namespace render_gl {

struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// From 0..1 floats, clamped.
Rgba8 toRgba8(eng::Color c);

// A mesh vertex as uploaded once per mesh, in the mesh's own space; the
// object's transform and material reach the shader as uniforms per draw.
struct MeshVertex {
  eng::Vec3 position;
  eng::Vec3 normal;
  Rgba8 color;  // the vertex colour, white when the mesh has none
};

// Particles and trails: a colour with a soft round edge given by uv (the
// distance from the middle, 1 at the edge).
struct EffectVertex {
  eng::Vec3 position;
  float u = 0, v = 0;
  Rgba8 color;
};

// UI in screen pixels, sampling the font atlas: glyphs are distance fields,
// solid quads sample its block of full texels. A rounded rectangle (halfWidth
// above 0) samples nothing: u, v hold the pixel's offset from its centre and the
// fragment shader measures its distance to the edge.
struct UiVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  Rgba8 color;
  // Half-width of the antialiased edge: in texel values for the atlas, in pixels for a rounded rectangle.
  float softness = 0;
  // The texel value drawn as the glyph's edge (lower draws it thicker, an outline); for a rounded
  // rectangle, the width in pixels of the band inside its edge that is drawn (0: all of it).
  float edge = 0.5f;
  float halfWidth = 0, halfHeight = 0;
  float radiusTop = 0, radiusBottom = 0;
};

struct Attribute {
  const char* name;
  int size;
  unsigned type;  // GL_FLOAT or GL_UNSIGNED_BYTE (normalized)
  std::size_t offset;
};

struct VertexLayout {
  const Attribute* attributes;
  int count;
  std::size_t stride;
};

extern const VertexLayout kMeshLayout;
extern const VertexLayout kEffectLayout;
extern const VertexLayout kUiLayout;

// Points attribute i of the layout at the bound vertex buffer, its vertices
// starting `offset` bytes in, and enables it.
void pointAttributes(const VertexLayout& layout, std::size_t offset);
void disableAttributes(const VertexLayout& layout);

}  // namespace render_gl
