#include "ui/total_money_container_controller.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"

namespace ui {

void TotalMoneyContainerController::Rebuild(int money) {
  // The list starts empty with the component and is never reset at start: the
  // game builds the first pile while the scene is still coming up, before this
  // component's start, and that pile must be cleared by the next rebuild too.
  for (auto& spawned : Spawned)
    if (spawned) world().destroy(*spawned);
  Spawned.clear();
  lastTotal = money;
  ++rebuildCount;
  int step = 0;
  const std::size_t kinds = std::min(amounts.size(), visuals.size());
  for (std::size_t k = kinds; k-- > 0;) {
    // Each denomination counts the whole amount; a zero or negative one shows nothing.
    if (amounts[k] <= 0 || money <= 0 || !visuals[k]) continue;
    const int n = std::min(money / amounts[k], kMaxPerDenomination);
    for (int j = 1; j <= n; ++j) Spawn(*visuals[k], step + j);
    step += std::max(n, 0);
  }
}

void TotalMoneyContainerController::Spawn(const eng::Object& visual, int heightStep) {
  eng::Object& copy = world().instantiate(visual, &object());
  Spawned.push_back(copy.ref());
  copy.setLocalPosition({0, static_cast<float>(heightStep) * kDropSpacing, 0});
  const int turn = world().random().range(-30, 30);
  copy.setLocalRotation(eng::Quat::axisAngle({0, 1, 0}, static_cast<float>(turn)));
  auto* body = copy.getComponent<eng::Rigidbody>();
  if (!body) body = &copy.addComponent<eng::Rigidbody>();
  body->setKinematic(false);
}

}  // namespace ui
