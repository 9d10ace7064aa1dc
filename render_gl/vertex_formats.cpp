/*
 * Packs float colours into bytes and describes each vertex struct to GL as a table of attributes.
 * An entry's index in its table is its shader location: pointAttributes enables location i for
 * entry i, and disableAttributes switches off the same range. Reordering a table therefore
 * renumbers its locations.
 */
#include "render_gl/vertex_formats.h"

#include "render_gl/gl.h"

namespace render_gl {

// The clamp comes first because casting a float outside the byte's range is undefined; 0.5 gives
// 127.5 + 0.5 = 128.
Rgba8 toRgba8(eng::Color c) {
  // Rounds half up on [0, 255], as the stored pictures were drawn (lround would differ on a few edges).
  const auto byte = [](float v) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(eng::clamp01(v) * 255.0f + 0.5f);
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

namespace {

const Attribute kMesh[] = {
    {"aPosition", 3, GL_FLOAT, offsetof(MeshVertex, position)},
    {"aNormal", 3, GL_FLOAT, offsetof(MeshVertex, normal)},
    {"aColor", 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
};
const Attribute kEffect[] = {
    {"aPosition", 3, GL_FLOAT, offsetof(EffectVertex, position)},
    {"aUv", 2, GL_FLOAT, offsetof(EffectVertex, u)},
    {"aColor", 4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, color)},
};
// aBox reads four floats from halfWidth on, so halfWidth, halfHeight, radiusTop and radiusBottom
// must stay adjacent and in that order.
const Attribute kUi[] = {
    {"aPosition", 2, GL_FLOAT, offsetof(UiVertex, x)},
    {"aUv", 2, GL_FLOAT, offsetof(UiVertex, u)},
    {"aColor", 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color)},
    {"aSoftness", 1, GL_FLOAT, offsetof(UiVertex, softness)},
    {"aEdge", 1, GL_FLOAT, offsetof(UiVertex, edge)},
    {"aBox", 4, GL_FLOAT, offsetof(UiVertex, halfWidth)},
};

}  // namespace

// The counts are written by hand: adding a table entry means raising its count too.
const VertexLayout kMeshLayout{kMesh, 3, sizeof(MeshVertex)};
const VertexLayout kEffectLayout{kEffect, 3, sizeof(EffectVertex)};
const VertexLayout kUiLayout{kUi, 6, sizeof(UiVertex)};

void pointAttributes(const VertexLayout& layout, std::size_t offset) {
  for (int i = 0; i < layout.count; ++i) {
    const Attribute& a = layout.attributes[i];
    const auto location = static_cast<GLuint>(i);
    glEnableVertexAttribArray(location);
    // Normalized bytes reach the shader as 0..1, so 255 reads as 1.0.
    glVertexAttribPointer(location, a.size, a.type, a.type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                          static_cast<GLsizei>(layout.stride),
                          reinterpret_cast<const void*>(offset + a.offset));
  }
}

void disableAttributes(const VertexLayout& layout) {
  for (int i = 0; i < layout.count; ++i) glDisableVertexAttribArray(static_cast<GLuint>(i));
}

}  // namespace render_gl
