/*
 * Late in each frame, enables the canvas exactly when roomFor shows something and covering shows
 * nothing.
 */
#include "ui/level_bar_band.h"

namespace ui {

bool LevelBarBand::bandFree() const { return roomFor.anyShown(world()) && !covering.anyShown(world()); }

void LevelBarBand::onLateUpdate() {
  if (canvas) canvas->setEnabled(bandFree());
}

}  // namespace ui
