// The part of a window the game draws in. The screens hold on every portrait shape up to
// 3:4 (a tablet held upright), so such a window is used whole; a wider one (landscape, a
// desktop) shows the game in a centred 3:4 column, as the web page does.
#pragma once

namespace desktop {

// In framebuffer pixels from the upper left.
struct GameArea {
  int x = 0, y = 0, width = 1, height = 1;
};

GameArea gameColumn(int drawableWidth, int drawableHeight);

}  // namespace desktop
