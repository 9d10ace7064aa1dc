// The shared money values: created once per app, handed to every scene that references them.
#pragma once
#include <memory>

#include "core/shared_variables.h"

namespace content {

struct MoneyAssets {
  std::shared_ptr<IntVariable> currentMoney = std::make_shared<IntVariable>();
  std::shared_ptr<IntVariable> totalMoney = std::make_shared<IntVariable>();
  MoneyAssets() {
    currentMoney->enable();
    totalMoney->enable();
  }
};

}  // namespace content
