/*
 * Keeps a grid's cells in step with the screen, calling Apply() again only when the width or
 * height differs from the last one applied.
 */
#include "ui/button_cell_size.h"

#include "engine/ui/grid_layout.h"
#include "ui/screen_ratio.h"

namespace ui {

void ButtonCellSize::onStart() {
  _grid = getComponent<eng::ui::GridLayout>();
  Apply();
}

void ButtonCellSize::onUpdate() {
  const eng::Screen& screen = world().screen();
  if (screen.width != _screenWidth || screen.height != _screenHeight) Apply();
}

void ButtonCellSize::Apply() {
  const eng::Screen& screen = world().screen();
  _screenWidth = screen.width;
  _screenHeight = screen.height;
  // A shrink of 1.25 turns the 140 x 135 cell into 112 x 108.
  const float shrink = fit::layoutRatio(screen) * fit::kCameraSizePerRatio / 10;
  if (_grid) _grid->cellSize = {_cellSize1080P.x / shrink, _cellSize1080P.y / shrink};
}

}  // namespace ui
