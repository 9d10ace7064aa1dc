/*
 * Turns each pulse into a fixed text and appends it to a bounded list, which count then searches.
 * The texts are what callers compare against, so changing one here changes what count finds.
 */
#include "services/recording_haptics.h"

namespace services {

namespace {
const char* impactName(platform::ImpactStyle style) {
  switch (style) {
    case platform::ImpactStyle::Light:
      return "impact:light";
    case platform::ImpactStyle::Medium:
      return "impact:medium";
    case platform::ImpactStyle::Heavy:
      return "impact:heavy";
  }
  // Reached only by a value outside the three named styles, which is recorded as the lightest
  // pulse.
  return "impact:light";
}

const char* notificationName(platform::NotificationType type) {
  switch (type) {
    case platform::NotificationType::Success:
      return "notification:success";
    case platform::NotificationType::Warning:
      return "notification:warning";
    case platform::NotificationType::Failure:
      return "notification:failure";
  }
  return "notification:success";
}
}  // namespace

int RecordingHaptics::count(std::string_view call) const {
  int n = 0;
  // Each comparison adds 0 or 1. Pulses pushed out of the list no longer count: after 300 equal
  // ones the result is at most 256.
  for (auto& c : calls_.items()) n += c == call;
  return n;
}

void RecordingHaptics::playImpact(platform::ImpactStyle style) { calls_.push(impactName(style)); }

void RecordingHaptics::playNotification(platform::NotificationType type) {
  calls_.push(notificationName(type));
}

void RecordingHaptics::playSelection() { calls_.push("selection"); }

}  // namespace services
