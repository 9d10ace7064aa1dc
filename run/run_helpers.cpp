#include "run/run_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/text.h"
#include "run/run_tuning.h"

namespace run {

eng::Object* rootCanvas(const GameController& gc) { return gc.gameUI ? gc.gameUI->parent() : nullptr; }

eng::Object* stepBarGroup(const GameController& gc) {
  return gc.roundProgressBar ? gc.roundProgressBar->parent() : nullptr;
}

eng::Object* bossBarGroup(const GameController& gc) {
  return gc.bossProgressBar ? gc.bossProgressBar->parent() : nullptr;
}

void showProgressGroups(GameController& gc) {
  const bool boss = isBossStep(gc.runState().roundStep, gc.runState().stepsInRound);
  if (eng::Object* steps = stepBarGroup(gc)) steps->setActive(!boss);
  if (eng::Object* bossBar = bossBarGroup(gc)) bossBar->setActive(boss);
}

std::string fillAmount(std::string_view pattern, long long amount) {
  std::string out(pattern);
  const std::string value = std::to_string(amount);
  for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
    out.replace(at, 3, value);
  return out;
}

long long roundHalfEven(double v) {
  // nearbyint rounds in the current mode, which is to-nearest-even unless changed.
  return static_cast<long long>(std::nearbyint(v));
}

float armHeight(int bills) { return 2.76f + run_tuning::kArmRisePerBill * static_cast<float>(bills); }

void placeStackBill(GameController& gc, eng::Object& bill, int index) {
  if (gc.targetStackPosition)
    bill.setPosition(gc.targetStackPosition->position() +
                     eng::Vec3{0, run_tuning::kBillSpacing * static_cast<float>(index), 0});
  bill.setLocalRotation(eng::Quat::euler({0, static_cast<float>(gc.world().random().range(-20, 20)), 0}));
}

}  // namespace run
