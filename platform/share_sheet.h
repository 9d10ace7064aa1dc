// The native share sheet: one file with a subject and a text.
#pragma once
#include <string_view>

namespace platform {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(std::string_view filePath, std::string_view subject, std::string_view text) = 0;
};

}  // namespace platform
