/*
 * Matches the plate to the store's saveFailing(), calling setActive only when the two differ.
 */
#include "ui/save_failure_notice.h"

namespace ui {

void SaveFailureNotice::onUpdate() {
  const bool failing = world().prefs().saveFailing();
  if (plate && plate->activeSelf() != failing) plate->setActive(failing);
}

}  // namespace ui
