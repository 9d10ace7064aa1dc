// The share sheet where the platform has none of its own: every share is kept
// (for tests, the headless dump and an in-game notice) and logged.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/share_sheet.h"

namespace services {

struct SharedItem {
  std::string filePath;
  std::string subject;
  std::string text;
};

class RecordingShareSheet : public platform::ShareSheet {
 public:
  void share(std::string_view filePath, std::string_view subject, std::string_view text) override;
  // Nothing leaves the device: the picture stays in its file.
  const char* doneNotice() const override { return "Saved"; }
  const std::vector<SharedItem>& shares() const { return shares_; }
  const SharedItem* last() const { return shares_.empty() ? nullptr : &shares_.back(); }

 private:
  std::vector<SharedItem> shares_;
};

}  // namespace services
