// Small vector, quaternion and colour types used across the engine and game.
#pragma once
#include <cmath>

namespace eng {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrLength() const { return x * x + y * y + z * z; }
  Vec3 normalized() const {
    float l = length();
    // A vector too short to have a direction gives zero instead of dividing by almost 0.
    return l > 1e-12f ? *this / l : Vec3{};
  }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
};

constexpr Vec3 scaleBy(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed: x cross y is z. Parallel vectors give zero.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// t is not clamped in the lerps here, so 1.5 goes past b: 2 to 6 gives 8.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A rotation as a unit quaternion; the default is no rotation. Rotating a vector and inverse()
// assume unit length and do not check it.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }
  static Quat axisAngle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalized();
    // Quaternions hold half the angle: 90 degrees about y gives (0, 0.707, 0, 0.707).
    float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // Euler angles in degrees, applied z, then x, then y (the usual game-engine order).
  static Quat euler(Vec3 deg) {
    // The product applies its right factor first, so z stands last.
    return axisAngle({0, 1, 0}, deg.y) * axisAngle({1, 0, 0}, deg.x) * axisAngle({0, 0, 1}, deg.z);
  }
  constexpr Quat operator*(Quat q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Rotates v by two cross products in place of a full matrix: with 90 degrees about y, (0, 0, 1)
  // gives t = (1.414, 0, 0) and ends at (1, 0, 0).
  constexpr Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  // The conjugate, which equals the inverse at unit length; scale is not divided out.
  constexpr Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  // Euler angles in degrees in [0, 360), the inverse of euler().
  Vec3 eulerAngles() const;
  constexpr bool operator==(const Quat&) const = default;
};

// Expects unit quaternions. t = 0 gives a and t = 1 gives b, possibly with all signs flipped.
Quat slerp(Quat a, Quat b, float t);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Hue, saturation, value in [0, 1] each.
  static Color hsv(float h, float s, float v, float a = 1);
};

// Hue, saturation and value, each in [0, 1]; the inverse of Color::hsv.
struct Hsv {
  float h = 0, s = 0, v = 0;
};
// Alpha is dropped, so a caller converting back passes it to hsv again.
Hsv toHsv(Color c);
// A hue wrapped into [0, 1).
float wrapHue(float hue);

constexpr Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Fraction of the way an eased value moves this frame: min(1, k * dt).
constexpr float easeFactor(float k, float dt) {
  // Capped at 1 so a long frame lands on the target instead of overshooting: k 10 gives 0.16 at dt
  // 0.016 and 1 at dt 0.25.
  float f = k * dt;
  return f > 1 ? 1 : f;
}

}  // namespace eng

namespace eng {

// Column-major 4x4 matrix (the layout GL expects).
struct Mat4 {
  // Starts as the identity, so builders may fill in just the elements that differ.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 identity() { return {}; }
  // Columns are the rotated axes times the scale, so a point is scaled, then rotated, then moved.
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  static Mat4 ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
  // Both distances must be positive and differ, and aspect, width over height, must not be 0.
  static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
  // Takes rows of this times columns of o, so a * b applies b first.
  Mat4 operator*(const Mat4& o) const;
  // Leaves out the bottom row and any divide by w, so it fits affine matrices, not a perspective
  // one.
  Vec3 transformPoint(Vec3 p) const;
  Vec3 transformVector(Vec3 v) const;
  // Inverse of an affine matrix (rotation, scale, translation).
  Mat4 inverseAffine() const;
  Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

}  // namespace eng
