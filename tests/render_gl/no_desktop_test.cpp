// Stands in for the drawing tests when the desktop libraries were not found at configure time.
#ifndef TALVERIN_HAVE_DESKTOP
#include <gtest/gtest.h>

TEST(RenderGl, NeedsTheDesktopLibraries) {
  GTEST_SKIP() << "built without SDL2, GLES2 and OpenAL: the drawing tests are left out";
}
#endif
