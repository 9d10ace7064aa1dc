// The part of a window the game draws in. The screens are laid out for portrait phones,
// so a window wider than 9:16 shows the game in a centred 9:16 column (as the web page
// does) instead of stretching the menu's buttons under the banner.
#pragma once

namespace desktop {

// In framebuffer pixels from the upper left.
struct GameArea {
  int x = 0, y = 0, width = 1, height = 1;
};

GameArea gameColumn(int drawableWidth, int drawableHeight);

}  // namespace desktop
