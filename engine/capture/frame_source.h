// Implemented by a renderer that can hand over the frame it last drew.
#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // Fills rgb with w x h x 3 bytes, rows from the bottom up (as glReadPixels
  // gives them). Returns false when there is no frame to give.
  virtual bool readPixels(int& w, int& h, std::vector<std::uint8_t>& rgb) = 0;
};

}  // namespace eng
