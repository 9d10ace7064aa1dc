// What the camera fitting asks of the run: the arm's height off play, fitted to the screen. The
// run implements it and offers it through the session.
#pragma once

namespace ui {

class ShopArmFit {
 public:
  virtual ~ShopArmFit() = default;

  virtual void SetShopArmY(float y) = 0;
};

}  // namespace ui
