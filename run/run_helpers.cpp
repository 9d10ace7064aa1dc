/*
 * Small lookups and number helpers for the run's code: the shouts' canvas, amounts in text
 * patterns, rounding and the arm's height.
 */
#include "run/run_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/text.h"
#include "run/run_tuning.h"

namespace run {

eng::Object* rootCanvas(const GameController& gc) { return gc.gameUI ? gc.gameUI->parent() : nullptr; }

std::string fillAmount(std::string_view pattern, long long amount) {
  std::string out(pattern);
  const std::string value = std::to_string(amount);
  // The search resumes after the inserted digits, so each placeholder is replaced once.
  for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
    out.replace(at, 3, value);
  return out;
}

long long roundHalfEven(double v) {
  // nearbyint rounds in the current mode, which is to-nearest-even unless changed.
  return static_cast<long long>(std::nearbyint(v));
}

// 20 bills give 2.76 + 1.5 = 4.26.
float armHeight(int bills) { return 2.76f + tuning::kArmRisePerBill * static_cast<float>(bills); }

}  // namespace run
