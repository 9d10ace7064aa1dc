// The shared money values: created once per app, handed to every scene that references them.
#pragma once
#include <memory>

#include "core/shared_variables.h"

namespace content {

struct MoneyAssets {
  std::shared_ptr<core::IntVariable> currentMoney = std::make_shared<core::IntVariable>();
  std::shared_ptr<core::IntVariable> totalMoney = std::make_shared<core::IntVariable>();
  MoneyAssets() {
    currentMoney->enable();
    totalMoney->enable();
  }
};

}  // namespace content
