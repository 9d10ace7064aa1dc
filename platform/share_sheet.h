// The native share sheet: one file with a subject and a text.
#pragma once
#include <string_view>

namespace platform {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(std::string_view filePath, std::string_view subject, std::string_view text) = 0;
  // What the game tells the player after a share: "Shared" where a sheet took the file,
  // "Saved" where the platform only keeps it.
  virtual const char* doneNotice() const { return "Shared"; }
};

}  // namespace platform
