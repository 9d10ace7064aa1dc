#include "ui/button_cell_size.h"

#include <algorithm>

#include "engine/ui/grid_layout.h"
#include "ui/screen_ratio.h"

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
  // Screens wider than the reference keep the whole layout at the reference size (the canvas
  // gives them room at the sides), so the cells grow no further than there.
  const float ratio = std::max(ui_fit::heightToWidth(screen), ui_fit::kReferenceRatio);
  const float shrink = ratio * ui_fit::kCameraSizePerRatio / 10;
  if (_grid) _grid->cellSize = {_cellSize1080P.x / shrink, _cellSize1080P.y / shrink};
}
