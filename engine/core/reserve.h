// Grows a vector's room ahead of need, doubling, so buffers reused every frame
// can be sized when things join the world rather than in the middle of play.
#pragma once
#include <algorithm>
#include <vector>

namespace eng {

template <class T>
void reserveAtLeast(std::vector<T>& v, std::size_t n) {
  if (v.capacity() < n) v.reserve(std::max(n, 2 * v.capacity()));
}

}  // namespace eng
