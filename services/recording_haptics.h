// Haptics on a device without a motor: every pulse that gets past the
// interface's switch is recorded in order, so tests and the dump can follow it.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/haptics.h"

namespace services {

class RecordingHaptics : public platform::Haptics {
 public:
  // "impact:light", "impact:medium", "impact:heavy", "notification:success",
  // "notification:warning", "notification:failure", "selection".
  const std::vector<std::string>& calls() const { return calls_; }
  int count(std::string_view call) const;
  void clear() { calls_.clear(); }

 protected:
  void playImpact(platform::ImpactStyle style) override;
  void playNotification(platform::NotificationType type) override;
  void playSelection() override;

 private:
  std::vector<std::string> calls_;
};

}  // namespace services
