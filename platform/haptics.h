// Haptic feedback: fire-and-forget pulses behind one global switch.
#pragma once

namespace platform {

enum class ImpactStyle { Light, Medium, Heavy };
enum class NotificationType { Success, Warning, Failure };

class Haptics {
 public:
  virtual ~Haptics() = default;
  // While disabled every operation does nothing.
  bool enabled = true;
  void impact(ImpactStyle style) {
    if (enabled) playImpact(style);
  }
  void notification(NotificationType type) {
    if (enabled) playNotification(type);
  }
  void selection() {
    if (enabled) playSelection();
  }

 protected:
  virtual void playImpact(ImpactStyle style) = 0;
  virtual void playNotification(NotificationType type) = 0;
  virtual void playSelection() = 0;
};

}  // namespace platform
