// Which boxes the view can show: left out only when wholly beyond one side.
#ifdef TALVERIN_HAVE_RENDER_GL
#include "render_gl/culling.h"

#include <gtest/gtest.h>

namespace render_gl {
namespace {

using eng::Vec3;

// A camera at the origin looking along +z (the camera's view matrix mirrors z).
eng::Mat4 perspectiveView() {
  eng::Mat4 view;
  view.m[10] = -1;
  return eng::Mat4::perspective(60, 1, 0.5f, 50) * view;
}

TEST(Culling, BoxesWhollyBeyondOneSideOfTheViewAreLeftOut) {
  struct Case {
    const char* name;
    eng::Bounds box;
    bool outside;
  };
  const Case cases[] = {
      {"ahead", {{-1, -1, 9}, {1, 1, 11}}, false},
      {"reaching in from the left", {{-20, -1, 9}, {-5, 1, 11}}, false},
      {"all to the left", {{-20, -1, 9}, {-7, 1, 11}}, true},
      {"all above", {{-1, 7, 9}, {1, 9, 11}}, true},
      {"behind the eye", {{-1, -1, -5}, {1, 1, -1}}, true},
      {"around the eye", {{-1, -1, -1}, {1, 1, 1}}, false},
      {"past the far plane", {{-1, -1, 60}, {1, 1, 70}}, true},
      {"flat, ahead", {{-1, 0, 9}, {1, 0, 11}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(outsideView(perspectiveView(), c.box), c.outside) << c.name;
}

}  // namespace
}  // namespace render_gl
#endif
