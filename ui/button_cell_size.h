// Sizes the cells of a button grid for the screen: the size laid out for
// 1080 x 1920, shrunk as the screen gets taller. Re-applied whenever the
// screen's size changes.
#pragma once
#include "engine/core/world.h"

namespace eng::ui {
class GridLayout;
}

namespace ui {

class ButtonCellSize : public eng::ComponentOf<ButtonCellSize> {
 public:
  int _screenWidth = 0;
  int _screenHeight = 0;
  eng::Ref<eng::ui::GridLayout> _grid;
  eng::Vec2 _cellSize1080P{140, 135};

  void onStart() override;
  void onUpdate() override;
  void Apply();
};

}  // namespace ui
