// Screen metrics, set by the front end; 1080x1920 unless told otherwise.
#pragma once

namespace eng {

struct Screen {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
  // The area not covered by notches or system bars, in pixels from the lower left.
  float safeX = 0, safeY = 0, safeWidth = 1080, safeHeight = 1920;
  void setSize(int w, int h) {
    width = w;
    height = h;
    safeX = 0;
    safeY = 0;
    safeWidth = static_cast<float>(w);
    safeHeight = static_cast<float>(h);
  }
  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace eng
