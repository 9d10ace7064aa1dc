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

// A lit mesh vertex in world space; the material travels with the vertex so a
// whole pass draws at once.
struct LitVertex {
  eng::Vec3 position;
  eng::Vec3 normal;
  Rgba8 color;     // material colour times vertex colour
  Rgba8 emission;  // rgb: emission; a: shininess
  Rgba8 rim;       // rgb: rim colour; a: rim strength
  Rgba8 look;      // r: 255 for the locked look; g: rim power / 16
};

// Particles and trails: a colour with a soft round edge given by uv (the
// distance from the middle, 1 at the edge).
struct EffectVertex {
  eng::Vec3 position;
  float u = 0, v = 0;
  Rgba8 color;
};

// UI in screen pixels, sampling the font atlas: glyphs are distance fields,
// solid quads sample its block of full texels.
struct UiVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  Rgba8 color;
  float softness = 0;  // half-width of the antialiased edge, in texel values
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

extern const VertexLayout kLitLayout;
extern const VertexLayout kEffectLayout;
extern const VertexLayout kUiLayout;

}  // namespace render_gl
