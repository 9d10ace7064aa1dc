// Analytics: progression and design events, and remote values.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };

class Analytics {
 public:
  virtual ~Analytics() = default;
  // Once per launch, before any event; events sent earlier are dropped.
  virtual void initialize() = 0;
  virtual bool initialized() const = 0;
  virtual void progressionEvent(ProgressionStatus status, std::string_view name1, std::string_view name2) = 0;
  virtual void progressionEvent(ProgressionStatus status, std::string_view name1, std::string_view name2,
                                int score) = 0;
  virtual void designEvent(std::string_view eventId) = 0;
  // The remote value's text, or nothing when absent or not fetched yet.
  virtual std::optional<std::string> remoteValue(std::string_view key) const = 0;
};

// A remote value read as a decimal 32-bit integer; nothing when there is no
// service, no value, or a text that is not a whole number (the caller's default applies).
std::optional<int> remoteInteger(const Analytics* analytics, std::string_view key);

}  // namespace platform
