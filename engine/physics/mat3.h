// 3x3 matrices by columns, for body orientations and inertia tensors.
#pragma once
#include "engine/core/math.h"

namespace eng {

inline float& axisOf(Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
inline float axisOf(const Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

struct Mat3 {
  Vec3 col[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  static Mat3 zero() {
    Mat3 m;
    m.col[0] = m.col[1] = m.col[2] = Vec3{};
    return m;
  }
  static Mat3 rotation(Quat q) {
    Mat3 m;
    m.col[0] = q * Vec3{1, 0, 0};
    m.col[1] = q * Vec3{0, 1, 0};
    m.col[2] = q * Vec3{0, 0, 1};
    return m;
  }
  // r * diag(d) * r^T: a body-space diagonal tensor seen in world space.
  static Mat3 rotatedDiagonal(const Mat3& r, Vec3 d) {
    Mat3 m;
    for (int c = 0; c < 3; ++c)
      for (int row = 0; row < 3; ++row) {
        float sum = 0;
        for (int k = 0; k < 3; ++k) sum += axisOf(r.col[k], row) * axisOf(d, k) * axisOf(r.col[k], c);
        axisOf(m.col[c], row) = sum;
      }
    return m;
  }
  Vec3 operator*(Vec3 v) const { return col[0] * v.x + col[1] * v.y + col[2] * v.z; }
  // Removes row and column i, so the matrix neither produces nor responds to that axis.
  void clearAxis(int i) {
    col[i] = Vec3{};
    for (auto& c : col) axisOf(c, i) = 0;
  }
};

}  // namespace eng
