/*
 * Copies the chosen device into the safe-area service's simulation field, and does nothing while
 * that service is absent.
 */
#include "ui/notch_preview.h"

#include "platform/services.h"

namespace ui {

void NotchPreview::Apply() {
  auto* s = world().findModule<platform::Services>();
  if (!s || !s->safeArea) return;
  switch (device) {
    case Device::iPhoneX:
      s->safeArea->simulation = platform::NotchSimulation::iPhoneX;
      break;
    case Device::iPhoneXsMax:
      s->safeArea->simulation = platform::NotchSimulation::iPhoneXsMax;
      break;
    // None is written explicitly, so switching back to other clears a notch set before.
    case Device::other:
      s->safeArea->simulation = platform::NotchSimulation::None;
      break;
  }
}

}  // namespace ui
