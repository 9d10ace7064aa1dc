// Separating-axis test over the 15 axes of two boxes. A face axis gives a
// manifold by clipping the other box's most opposed face against the
// reference face; an edge-edge axis gives the closest point of the two edges.
#include "engine/physics/box_contacts.h"

#include <cfloat>

#include "engine/physics/mat3.h"

namespace eng {
namespace {

enum class AxisKind { FaceA, FaceB, Edge };

struct Axis {
  float separation = -FLT_MAX;
  AxisKind kind = AxisKind::FaceA;
  int i = 0, j = 0;
  Vec3 normal;  // from a towards b
};

// A face axis must beat the other box's by this much to be used; an edge
// axis must beat both faces by more. Faces give steadier manifolds.
constexpr float kFaceTolerance = 0.005f;
constexpr float kEdgeTolerance = 0.02f;
constexpr float kParallel = 1e-3f;

float projectedRadius(const Obb& box, Vec3 n) {
  return box.half.x * std::fabs(dot(box.axis[0], n)) + box.half.y * std::fabs(dot(box.axis[1], n)) +
         box.half.z * std::fabs(dot(box.axis[2], n));
}

void consider(Axis& best, float separation, AxisKind kind, int i, int j, Vec3 n, Vec3 d) {
  if (separation <= best.separation) return;
  best = {separation, kind, i, j, dot(n, d) < 0 ? -n : n};
}

// False as soon as an axis separates the boxes by more than margin.
bool findAxis(const Obb& a, const Obb& b, float margin, Axis& best) {
  Vec3 d = b.center - a.center;
  Axis faceA, faceB, edge;
  for (int i = 0; i < 3; ++i) {
    float s = std::fabs(dot(d, a.axis[i])) - axisOf(a.half, i) - projectedRadius(b, a.axis[i]);
    if (s > margin) return false;
    consider(faceA, s, AxisKind::FaceA, i, 0, a.axis[i], d);
  }
  for (int j = 0; j < 3; ++j) {
    float s = std::fabs(dot(d, b.axis[j])) - axisOf(b.half, j) - projectedRadius(a, b.axis[j]);
    if (s > margin) return false;
    consider(faceB, s, AxisKind::FaceB, 0, j, b.axis[j], d);
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Vec3 n = cross(a.axis[i], b.axis[j]);
      float len = n.length();
      if (len < kParallel) continue;
      n = n / len;
      float s = std::fabs(dot(d, n)) - projectedRadius(a, n) - projectedRadius(b, n);
      if (s > margin) return false;
      consider(edge, s, AxisKind::Edge, i, j, n, d);
    }
  best = faceB.separation > faceA.separation + kFaceTolerance ? faceB : faceA;
  if (edge.separation > best.separation + kEdgeTolerance) best = edge;
  return true;
}

// Sutherland-Hodgman clip of a polygon against dot(p - origin, dir) <= limit.
int clip(const Vec3* in, int count, Vec3 origin, Vec3 dir, float limit, Vec3* out) {
  int n = 0;
  for (int k = 0; k < count; ++k) {
    Vec3 p = in[k], q = in[(k + 1) % count];
    float dp = limit - dot(p - origin, dir), dq = limit - dot(q - origin, dir);
    if (dp >= 0) out[n++] = p;
    if ((dp >= 0) != (dq >= 0)) out[n++] = p + (q - p) * (dp / (dp - dq));
  }
  return n;
}

// Points of the incident box's face most opposed to n, clipped to the
// reference box's face whose outward normal is n.
void faceContact(const Obb& ref, int face, Vec3 n, const Obb& inc, float margin, Vec3* points, float* seps,
                 int& count) {
  Vec3 faceCenter = ref.center + n * axisOf(ref.half, face);
  int ui = (face + 1) % 3, vi = (face + 2) % 3;
  Vec3 u = ref.axis[ui], v = ref.axis[vi];
  float eu = axisOf(ref.half, ui), ev = axisOf(ref.half, vi);

  int k = 0;
  for (int m = 1; m < 3; ++m)
    if (std::fabs(dot(inc.axis[m], n)) > std::fabs(dot(inc.axis[k], n))) k = m;
  float outward = dot(inc.axis[k], n) > 0 ? -1.0f : 1.0f;
  Vec3 c = inc.center + inc.axis[k] * (axisOf(inc.half, k) * outward);
  Vec3 p = inc.axis[(k + 1) % 3] * axisOf(inc.half, (k + 1) % 3);
  Vec3 q = inc.axis[(k + 2) % 3] * axisOf(inc.half, (k + 2) % 3);

  Vec3 bufferA[8] = {c + p + q, c - p + q, c - p - q, c + p - q};
  Vec3 bufferB[8];
  int n4 = clip(bufferA, 4, faceCenter, u, eu, bufferB);
  n4 = clip(bufferB, n4, faceCenter, -u, eu, bufferA);
  n4 = clip(bufferA, n4, faceCenter, v, ev, bufferB);
  n4 = clip(bufferB, n4, faceCenter, -v, ev, bufferA);

  count = 0;
  for (int m = 0; m < n4; ++m) {
    float s = dot(bufferA[m] - faceCenter, n);
    if (s > margin) continue;
    points[count] = bufferA[m] - n * (s * 0.5f);
    seps[count++] = s;
  }
}

// The edge of box along axis `along` that lies furthest in direction dir.
Vec3 supportEdgeMidpoint(const Obb& box, int along, Vec3 dir) {
  Vec3 p = box.center;
  for (int k = 0; k < 3; ++k)
    if (k != along)
      p += box.axis[k] * (dot(dir, box.axis[k]) > 0 ? axisOf(box.half, k) : -axisOf(box.half, k));
  return p;
}

Vec3 edgeContact(const Obb& a, const Obb& b, const Axis& axis) {
  Vec3 pa = supportEdgeMidpoint(a, axis.i, axis.normal);
  Vec3 pb = supportEdgeMidpoint(b, axis.j, -axis.normal);
  Vec3 da = a.axis[axis.i], db = b.axis[axis.j];
  float ha = axisOf(a.half, axis.i), hb = axisOf(b.half, axis.j);
  Vec3 r = pa - pb;
  float bdot = dot(da, db), c = dot(da, r), f = dot(db, r);
  float denom = 1 - bdot * bdot;
  float s = denom > 1e-6f ? clampf((bdot * f - c) / denom, -ha, ha) : 0;
  float t = clampf(bdot * s + f, -hb, hb);
  s = clampf(bdot * t - c, -ha, ha);
  return ((pa + da * s) + (pb + db * t)) * 0.5f;
}

}  // namespace

bool collideBoxes(const Obb& a, const Obb& b, float margin, ContactGeometry& out) {
  Axis axis;
  out.count = 0;
  if (!findAxis(a, b, margin, axis)) return false;
  out.normal = axis.normal;
  switch (axis.kind) {
    case AxisKind::FaceA:
      faceContact(a, axis.i, axis.normal, b, margin, out.points, out.separations, out.count);
      break;
    case AxisKind::FaceB:
      faceContact(b, axis.j, -axis.normal, a, margin, out.points, out.separations, out.count);
      break;
    case AxisKind::Edge:
      out.points[0] = edgeContact(a, b, axis);
      out.separations[0] = axis.separation;
      out.count = 1;
      break;
  }
  return out.count > 0;
}

bool boxesOverlap(const Obb& a, const Obb& b) {
  Axis axis;
  return findAxis(a, b, 0, axis) && axis.separation < 0;
}

bool collideBoxWithFloor(const Obb& box, float floorY, float margin, ContactGeometry& out) {
  out.count = 0;
  out.normal = Vec3::up();
  if (box.bounds().min.y - floorY > margin) return false;
  Vec3 corners[8];
  box.corners(corners);
  for (const Vec3& c : corners) {
    float s = c.y - floorY;
    if (s > margin) continue;
    out.points[out.count] = {c.x, c.y - s * 0.5f, c.z};
    out.separations[out.count++] = s;
  }
  return out.count > 0;
}

}  // namespace eng
