// What the shop asks of the hand it dresses; the run implements it and offers it through the
// session.
#pragma once
#include "core/item_kinds.h"

namespace eng {
class Object;
}

namespace shop {

class HandOutfit {
 public:
  virtual ~HandOutfit() = default;

  // The object the outfit hangs under: the arm, "Game Controller".
  virtual eng::Object& armObject() = 0;
  // A piece of this kind was put on.
  virtual void SetNewReference(core::ItemType type) = 0;
  // A piece on its way out takes the hand's references into it along.
  virtual void ForgetHandPartsIn(const eng::Object& removed) = 0;
};

}  // namespace shop
