#include "ui/total_money_container_controller.h"

// The falling bundles come with the decorative effects; the amount is tracked now.
void TotalMoneyContainerController::Rebuild(int money) {
  lastTotal = money;
  ++rebuildCount;
}
