// The scene's light: one directional light from above and behind the left
// shoulder of the camera, over an ambient that is lighter from the sky than
// from the ground. Top faces come out at about their own colour.
#pragma once
#include "engine/core/math.h"

namespace render_gl::lighting {

inline const eng::Vec3 kTowardLight = eng::Vec3{-0.35f, 0.85f, -0.4f}.normalized();
inline constexpr eng::Vec3 kLightColor{0.58f, 0.57f, 0.55f};
inline constexpr eng::Vec3 kSkyAmbient{0.46f, 0.47f, 0.5f};
inline constexpr eng::Vec3 kGroundAmbient{0.3f, 0.29f, 0.28f};
// Cleared behind everything when no camera draws (the loading screen).
inline constexpr eng::Color kEmptyBackground{0.11f, 0.12f, 0.16f, 1};

}  // namespace render_gl::lighting
