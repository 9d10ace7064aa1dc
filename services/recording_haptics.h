// Haptics on a device without a motor: the pulses that get past the interface's
// switch are recorded in order (the latest kKept of them), so tests can follow
// them without a long session growing.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/recent.h"
#include "platform/haptics.h"

namespace services {

class RecordingHaptics : public platform::Haptics {
 public:
  // "impact:light", "impact:medium", "impact:heavy", "notification:success",
  // "notification:warning", "notification:failure", "selection".
  static constexpr std::size_t kKept = 256;
  const std::vector<std::string>& calls() const { return calls_.items(); }
  // Among the kept calls.
  int count(std::string_view call) const;
  void clear() { calls_.clear(); }

 protected:
  void playImpact(platform::ImpactStyle style) override;
  void playNotification(platform::NotificationType type) override;
  void playSelection() override;

 private:
  eng::Recent<std::string> calls_{kKept};
};

}  // namespace services
