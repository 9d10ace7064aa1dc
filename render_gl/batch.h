// The vertices and 16-bit indices of one pass, built on the CPU each frame and
// drawn with one buffer upload. Indices are 16-bit (all WebGL 1 guarantees),
// so the vertices are split into chunks of at most 65535; each chunk is one
// draw call.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace render_gl {

struct Chunk {
  std::size_t baseVertex = 0;  // first vertex; the chunk's indices count from it
  std::size_t firstIndex = 0;
  std::size_t indexCount = 0;
};

template <class V>
class Batch {
 public:
  static constexpr std::size_t kMaxChunkVertices = 65535;

  void clear() {
    vertices_.clear();
    indices_.clear();
    chunks_.clear();
    groupBase_ = 0;
  }

  // Starts a group of `count` vertices (at most kMaxChunkVertices) that the
  // next indices address from 0, and returns where to write them.
  V* addVertices(std::size_t count) {
    if (chunks_.empty() || vertices_.size() + count - chunks_.back().baseVertex > kMaxChunkVertices)
      chunks_.push_back({vertices_.size(), indices_.size(), 0});
    groupBase_ = static_cast<std::uint16_t>(vertices_.size() - chunks_.back().baseVertex);
    vertices_.resize(vertices_.size() + count);
    return vertices_.data() + (vertices_.size() - count);
  }
  void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.push_back(static_cast<std::uint16_t>(groupBase_ + a));
    indices_.push_back(static_cast<std::uint16_t>(groupBase_ + b));
    indices_.push_back(static_cast<std::uint16_t>(groupBase_ + c));
    chunks_.back().indexCount += 3;
  }
  // Two triangles over the last four vertices added, given counter-clockwise.
  void addQuad(const V& a, const V& b, const V& c, const V& d) {
    V* v = addVertices(4);
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
    addTriangle(0, 1, 2);
    addTriangle(0, 2, 3);
  }

  // Changes every vertex added since the batch held `first` of them (a rotation of what was just drawn).
  template <class F>
  void changeVerticesFrom(std::size_t first, F change) {
    for (std::size_t i = first; i < vertices_.size(); ++i) change(vertices_[i]);
  }

  const std::vector<V>& vertices() const { return vertices_; }
  const std::vector<std::uint16_t>& indices() const { return indices_; }
  const std::vector<Chunk>& chunks() const { return chunks_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<V> vertices_;
  std::vector<std::uint16_t> indices_;
  std::vector<Chunk> chunks_;
  std::uint16_t groupBase_ = 0;
};

}  // namespace render_gl
