// Whether a box can show on screen: a box whose corners all lie beyond one
// plane of the view volume draws no pixel, so its triangles need not be sent.
#pragma once
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace render_gl {

// toClip takes the box's space to clip space (view-projection times model).
bool outsideView(const eng::Mat4& toClip, const eng::Bounds& box);

}  // namespace render_gl
