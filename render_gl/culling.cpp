#include "render_gl/culling.h"

namespace render_gl {

bool outsideView(const eng::Mat4& toClip, const eng::Bounds& box) {
  // Bit 2k: beyond the plane where clip coordinate k equals -w; bit 2k + 1: where it equals +w.
  unsigned beyondAll = 0x3f;
  const float* m = toClip.m;
  for (int corner = 0; corner < 8; ++corner) {
    const eng::Vec3 p{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                      corner & 4 ? box.max.z : box.min.z};
    const float c[4] = {
        m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
        m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14], m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]};
    unsigned beyond = 0;
    for (int k = 0; k < 3; ++k) {
      if (c[k] < -c[3]) beyond |= 1u << (2 * k);
      if (c[k] > c[3]) beyond |= 1u << (2 * k + 1);
    }
    beyondAll &= beyond;
    if (!beyondAll) return false;
  }
  return true;
}

}  // namespace render_gl
